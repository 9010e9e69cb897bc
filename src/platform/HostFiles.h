// HostFiles.h - the few host file-system look-ups the portable path and file code needs.
// Internal to the platform layer; each operating system implements them once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whether an entry (file, folder, link) of that host path exists.
bool HostEntryExists(const std::string& hostPath);

// The names of the entries of a host folder, without "." and "..", in no particular
// order; empty when the folder cannot be read.
std::vector<std::string> ListHostFolder(const std::string& hostFolder);

// The names of the entries of a host folder that begin with `prefix` without regard to
// case, in no particular order; empty when the folder cannot be read. On POSIX from
// the folder's kept listing, as FindHostEntryNoCase.
std::vector<std::string> ListHostFolderStartingWith(const std::string& hostFolder,
                                                    std::string_view prefix);

// The entry of a host folder named `name` but for case, the first in byte order when
// several are; none when the folder holds none or cannot be read. The folder's
// listing is kept while the folder stays unchanged (posix/FolderListings.h). POSIX
// only: Windows finds names without regard to case itself.
std::optional<std::string> FindHostEntryNoCase(const std::string& hostFolder,
                                               const std::string& name);

} // namespace platform
