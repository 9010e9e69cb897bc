// Path.h - Windows path strings mapped onto the host file system.
//
// The library builds Windows paths ("c:\\tessarenv\\vrn.ini"). Here a backslash is a
// separator like a slash; a drive letter maps to a folder (EOVRN_DRIVE_<LETTER> when
// set, else <user data directory>/eovrnasi/drives/<letter>); a path that begins
// with "/" is already a host path. Each component that does not exist as written
// is looked up without regard to case, as the Windows file system would find it;
// components that do not exist at all keep the case they were given.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The host path of a Windows (or host) path.
std::string HostPath(std::string_view path);

// The folder a drive letter maps to, without case resolution.
std::string DriveFolder(char letter);

} // namespace platform
