// PathStat.h - what stat says of a Windows (or host) path, in the path look-up's own
// look where it can.
#pragma once

#include <string_view>
#include <sys/stat.h>

namespace platform::posix {

// stat of the host path of `path` (HostPath), following a link; false when there is
// nothing there. A path that exists as written and is no link is answered by the
// look-up's own look at it, so that it costs one call instead of two.
bool StatPath(std::string_view path, struct stat& info);

} // namespace platform::posix
