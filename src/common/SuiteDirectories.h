// SuiteDirectories.h - the suite's environment directory and the user's temporary
// directory, each from the environment with a fixed fallback.
#pragma once

#include <string>

std::string GetEnvDirectory();  // "TESSARENV", else "c:\\tessarenv"
std::string GetTempDirectory(); // "TEMP", else "TMP", else "C:\\TEMP"
