// ProjectMap.h - a project's mapping records, read by the host from the library's
// mapping file with the library's own reader of the form.
#pragma once

#include "ExitCodes.h"
#include "Suite.h"
#include "mapping/MapParam.h"

#include <string>

// The records of the project's mapping file, in file order; throws an EnvironmentError
// when the project has no mapping file or it is not in the form.
CMapList ReadProjectMap(const SuiteSettings& settings, const std::string& project);
