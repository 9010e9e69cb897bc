// WindowsShare.h - a file on a Windows network share (an SMB mount), where this build's
// sharing locks are not Windows share modes, told apart and said once.
//
// Windows clients of the share open its files with Windows share modes, which these
// locks are not, so neither side sees the other's (docs/DEVELOPING.md, "A folder shared
// by POSIX and Windows clients"). The build cannot make that safe, so it says so.
#pragma once

#include <atomic>
#include <cstdio>
#include <string_view>

namespace platform::posix {

// Whether a file system of this type (statfs's f_type) is an SMB mount: cifs, smb3,
// or the old smbfs.
bool IsWindowsShareType(long type);

// Writes the warning that `fileName` is on a Windows network share to `out`, unless
// `warned` says it was written already; sets it.
void WarnOfWindowsShare(std::string_view fileName, std::atomic<bool>& warned, std::FILE* out);

// The warning for the file open as `fd`, on standard error, the first time in this
// process that a sharing mode is asked on a Windows network share.
void WarnIfOnWindowsShare(int fd, std::string_view fileName);

} // namespace platform::posix
