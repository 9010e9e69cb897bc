// Sharing.cpp - sharing modes as open-file-description locks.
#include "platform/posix/Sharing.h"

#include "platform/posix/Descriptor.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/vfs.h>

namespace platform::posix {
namespace {

struct flock WholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end, however long the file grows
    return lock;
}

[[noreturn]] void ThrowSharingViolation(std::string_view fileName) {
    throw CFileException(FileCause::sharingViolation, std::string(fileName));
}

// A file on a Windows network share (an SMB mount): Windows clients of the share open
// it with Windows share modes, which these locks are not, so neither side sees the
// other's (docs/DEVELOPING.md, "A folder shared by POSIX and Windows clients"). Said
// once per process, on standard error, the first time a sharing mode is asked there.
void WarnOnWindowsShare(int fd, std::string_view fileName) {
    constexpr long kCifs = 0xFF534D42;
    constexpr long kSmb2 = 0xFE534D42;
    constexpr long kSmb = 0x517B;
    static std::atomic<bool> warned{false};
    struct statfs mounted {};
    if (warned.load() || fstatfs(fd, &mounted) != 0) {
        return;
    }
    const long type = static_cast<long>(mounted.f_type);
    if ((type == kCifs || type == kSmb2 || type == kSmb) && !warned.exchange(true)) {
        std::fprintf(stderr,
                     "eovrnasi: warning: %s is on a Windows network share; this build's "
                     "sharing locks are not Windows share modes, so Windows clients of the "
                     "share do not see them: do not work on one project from POSIX and "
                     "Windows clients at once\n",
                     std::string(fileName).c_str());
    }
}

} // namespace

void ClaimSharing(int fd, bool writeAccess, FileShare share, std::string_view fileName) {
    struct flock probe = WholeFile(writeAccess ? F_WRLCK : F_RDLCK);
    if (fcntl(fd, F_OFD_GETLK, &probe) != 0)
        ThrowFileError(errno, fileName);
    if (probe.l_type != F_UNLCK)
        ThrowSharingViolation(fileName);
    if (share == FileShare::denyNone)
        return;
    WarnOnWindowsShare(fd, fileName);
    struct flock lock = WholeFile(share == FileShare::exclusive ? F_WRLCK : F_RDLCK);
    if (fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return;
    if (errno == EAGAIN || errno == EACCES)
        ThrowSharingViolation(fileName);
    ThrowFileError(errno, fileName);
}

} // namespace platform::posix
