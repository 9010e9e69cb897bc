// HostFiles.h - the few host file-system look-ups the portable path and file code needs.
// Internal to the platform layer; each operating system implements them once.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Whether an entry (file, folder, link) of that host path exists.
bool HostEntryExists(const std::string& hostPath);

// The names of the entries of a host folder, without "." and "..", in no particular
// order; empty when the folder cannot be read.
std::vector<std::string> ListHostFolder(const std::string& hostFolder);

} // namespace platform
