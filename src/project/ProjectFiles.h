// ProjectFiles.h - the files of a Varnel project that the project-level calls look at.
#pragma once

#include "platform/WinTypes.h"

#include <string>

// root\folder\stem + the ending of string resource `endingId` (".map", ".ini").
std::string ProjectFileName(const std::string& root, const std::string& folder,
                            const std::string& stem, UINT endingId);

// Whether a project name from the host can name a project folder: not empty, one
// level, no drive. Other names have no Varnel project in the root.
bool IsProjectFolderName(const std::string& name);
