// Sharing.h - Windows sharing modes as open-file-description locks on the whole file.
//
// An exclusive open holds a write lock, a deny-write open a read lock. Every open
// first tests that no other open's lock forbids its own access: a reader meets only
// write locks (exclusive opens), a writer meets any lock. Open-file-description locks
// conflict between every two opens, in one process or in several, and hold over
// network file systems where flock does not.
#pragma once

#include "platform/File.h"

#include <string_view>

namespace platform::posix {

// Tests the access against other opens and takes the lock of `share` on `fd`.
// Throws CFileException(sharingViolation) when another open forbids it.
void ClaimSharing(int fd, bool writeAccess, FileShare share, std::string_view fileName);

} // namespace platform::posix
