// WindowsShare.cpp - the file system's type from statfs, and the warning once.
#include "platform/posix/WindowsShare.h"

#include <string>
#include <sys/vfs.h>

namespace platform::posix {

bool IsWindowsShareType(long type) {
    constexpr long kCifs = 0xFF534D42;
    constexpr long kSmb2 = 0xFE534D42;
    constexpr long kSmb = 0x517B;
    return type == kCifs || type == kSmb2 || type == kSmb;
}

void WarnOfWindowsShare(std::string_view fileName, std::atomic<bool>& warned, std::FILE* out) {
    // The exchange reads and sets the flag in one step, so of two threads that both found it
    // false, only one prints.
    if (warned.exchange(true)) {
        return;
    }
    // A string_view need not end in NUL, which %s relies on, hence the string copy.
    std::fprintf(out,
                 "eovrnasi: warning: %s is on a Windows network share; this build's "
                 "sharing locks are not Windows share modes, so Windows clients of the "
                 "share do not see them: do not work on one project from POSIX and "
                 "Windows clients at once\n",
                 std::string(fileName).c_str());
}

void WarnIfOnWindowsShare(int fd, std::string_view fileName) {
    static std::atomic<bool> warned{false};
    struct statfs mounted {};
    // Once the warning is out, the load spares later calls the fstatfs. A failed fstatfs warns of
    // nothing and leaves the flag unset, so a later file can still raise it.
    if (!warned.load() && fstatfs(fd, &mounted) == 0 &&
        IsWindowsShareType(static_cast<long>(mounted.f_type))) {
        WarnOfWindowsShare(fileName, warned, stderr);
    }
}

} // namespace platform::posix
