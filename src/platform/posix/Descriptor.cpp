// Descriptor.cpp - the owned file descriptor and the errno causes of the POSIX file code.
#include "platform/posix/Descriptor.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace platform::posix {

// Maps errno values to file-exception causes, owns descriptors and writes buffers in full.
// Ownership moves by exchanging the held number for -1, which the destructor skips, so a moved
// descriptor is closed by its new holder alone.
FileCause CauseOfErrno(int error) noexcept {
    switch (error) {
    case ENOENT:
        return FileCause::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return FileCause::badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return FileCause::accessDenied;
    case EMFILE:
    case ENFILE:
        return FileCause::tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
        return FileCause::diskFull;
    case EIO:
        return FileCause::hardIO;
    default:
        return FileCause::generic;
    }
}

void ThrowFileError(int error, std::string_view fileName) {
    throw CFileException(CauseOfErrno(error), std::string(fileName));
}

Descriptor::~Descriptor() {
    if (m_fd >= 0)
        close(m_fd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // The local takes the old descriptor and closes it on return. Release runs before the
    // exchange, so assigning an object that holds 5 to itself leaves -1 in the local and 5 in
    // m_fd.
    Descriptor old(std::exchange(m_fd, other.Release()));
    return *this;
}

int Descriptor::Release() noexcept {
    return std::exchange(m_fd, -1);
}

bool WriteAll(int fd, const void* data, std::size_t size) noexcept {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = EIO; // a write that makes no progress would loop for ever
            return false;
        }
        // A write may take only part: after 4 of 10 bytes, the next call gets the remaining 6.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace platform::posix
