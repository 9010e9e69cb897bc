// Commands.h - orvani's commands; each returns the process's exit code.
#pragma once

#include <string>
#include <vector>

int RunSetup(const std::string& folder, const std::string& password);
// 0 for TRUE, 1 for FALSE, 2 for a usage error.
int RunCall(const std::string& suiteOption, const std::vector<std::string>& words);
int RunScript(const std::string& suiteOption, const std::string& file);
int RunDemo(const std::string& folder);
