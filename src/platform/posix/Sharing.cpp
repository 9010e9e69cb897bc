// Sharing.cpp - sharing modes as open-file-description locks.
#include "platform/posix/Sharing.h"

#include "platform/posix/Descriptor.h"
#include "platform/posix/WindowsShare.h"

#include <cerrno>
#include <fcntl.h>
#include <string>

namespace platform::posix {
namespace {

// A claim first asks whether another open's lock conflicts with the wanted access, then takes a
// lock of its own unless the share is denyNone. Both steps use the whole-file range built here,
// whose zeroed l_pid the open-file-description commands require.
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

} // namespace

void ClaimSharing(int fd, bool writeAccess, FileShare share, std::string_view fileName) {
    struct flock probe = WholeFile(writeAccess ? F_WRLCK : F_RDLCK);
    // The query takes no lock: it overwrites `probe` with a conflicting lock, or sets its type to
    // F_UNLCK when there is none.
    if (fcntl(fd, F_OFD_GETLK, &probe) != 0)
        ThrowFileError(errno, fileName);
    if (probe.l_type != F_UNLCK)
        ThrowSharingViolation(fileName);
    if (share == FileShare::denyNone)
        return;
    WarnIfOnWindowsShare(fd, fileName);
    struct flock lock = WholeFile(share == FileShare::exclusive ? F_WRLCK : F_RDLCK);
    // Does not wait; another open may have locked the file since the query, so a conflict can
    // still show here.
    if (fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return;
    if (errno == EAGAIN || errno == EACCES)
        ThrowSharingViolation(fileName);
    ThrowFileError(errno, fileName);
}

} // namespace platform::posix
