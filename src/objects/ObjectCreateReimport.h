// ObjectCreateReimport.h - helpers of the re-import of objects that an export of the
// project put into its help project "EOVRN".
#pragma once

#include "common/EOOptions.h"
#include "platform/WinTypes.h"

#include <string>

// The help project that the export of a project fills.
inline constexpr const char* kHelpProjectName = "EOVRN";

// The root of the help project: `strDataFolder` ("Data4") cut before its last
// backslash, twice; empty when it has fewer.
std::string ExportRootOf(const std::string& strDataFolder);

// Sets "BulkData" in section "EOOptions" of the project options file, which tells
// the project's other commands that objects arrive in bulk. FALSE after message
// 215 when the file cannot be written.
BOOL WriteBulkData(const CEOOptions& options, const std::string& strProject, const char* value);
