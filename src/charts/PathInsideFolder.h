// PathInsideFolder.h - whether a path another program gave us stays inside a
// folder, before the library lets the user open the file it names.
#pragma once

#include <string>

// True when `path` names something inside `folder`, after "." and ".." are resolved
// and without regard to case, as the Windows file system compares names. Relative
// paths, and paths that climb above their start, are never inside.
bool PathInsideFolder(const std::string& path, const std::string& folder);
