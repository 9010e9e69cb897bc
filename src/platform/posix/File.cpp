// File.cpp - an open file with a Windows sharing mode, on POSIX.
//
// The descriptor may be opened for more than the caller's access: a write lock needs a
// descriptor open for writing, a read lock one open for reading, and truncation a
// writable one. Truncation waits until the sharing mode is granted, so that creating a
// file never empties one that another open holds exclusively.
#include "platform/File.h"

#include "platform/Path.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/FolderListings.h"
#include "platform/posix/Sharing.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

int OpenFlags(FileAccess access, FileShare share, FileCreation creation) {
    bool read = access != FileAccess::write || share == FileShare::denyWrite;
    bool write = access != FileAccess::read || share == FileShare::exclusive ||
                 creation == FileCreation::createAlways;
    int flags = O_CLOEXEC | (read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY);
    if (creation != FileCreation::openExisting)
        flags |= O_CREAT;
    return flags;
}

} // namespace

File::File(std::string_view path, FileAccess access, FileShare share, FileCreation creation)
    : m_path(path) {
    const std::string host = HostPath(path);
    std::optional<posix::FolderChange> change;
    if (creation != FileCreation::openExisting)
        change.emplace(std::vector<std::string>{host});
    posix::Descriptor fd(open(host.c_str(), OpenFlags(access, share, creation), 0666));
    if (!fd && (errno == EACCES || errno == EROFS) && access == FileAccess::read &&
        share == FileShare::exclusive) {
        // A file we may only read cannot carry our write lock; a read lock still keeps
        // every writer out, which is what an exclusive reader relies on.
        fd = posix::Descriptor(open(host.c_str(), O_RDONLY | O_CLOEXEC));
        share = FileShare::denyWrite;
    }
    if (!fd)
        posix::ThrowFileError(errno, m_path);
    posix::ClaimSharing(fd.Get(), access != FileAccess::read, share, m_path);
    if (creation == FileCreation::createAlways && ftruncate(fd.Get(), 0) != 0)
        posix::ThrowFileError(errno, m_path);
    m_fd = fd.Release();
}

File::~File() {
    posix::Descriptor closing(m_fd);
}

File::File(File&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

File& File::operator=(File&& other) noexcept {
    posix::Descriptor closing(std::exchange(m_fd, std::exchange(other.m_fd, -1)));
    m_path = std::move(other.m_path);
    return *this;
}

std::size_t File::Read(void* buffer, std::size_t size) {
    EnsureOpen();
    auto* bytes = static_cast<char*>(buffer);
    std::size_t total = 0;
    while (total < size) {
        ssize_t count = read(m_fd, bytes + total, size - total);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            posix::ThrowFileError(errno, m_path);
        if (count == 0)
            break;
        total += static_cast<std::size_t>(count);
    }
    return total;
}

void File::Write(const void* data, std::size_t size) {
    EnsureOpen();
    if (!posix::WriteAll(m_fd, data, size))
        posix::ThrowFileError(errno, m_path);
}

std::uint64_t File::Length() const {
    EnsureOpen();
    struct stat info {};
    if (fstat(m_fd, &info) != 0)
        posix::ThrowFileError(errno, m_path);
    return static_cast<std::uint64_t>(info.st_size);
}

void File::SetLength(std::uint64_t length) {
    EnsureOpen();
    if (ftruncate(m_fd, static_cast<off_t>(length)) != 0)
        posix::ThrowFileError(errno, m_path);
}

void File::SeekToBegin() {
    EnsureOpen();
    if (lseek(m_fd, 0, SEEK_SET) != 0)
        posix::ThrowFileError(errno, m_path);
}

void File::SeekToEnd() {
    EnsureOpen();
    if (lseek(m_fd, 0, SEEK_END) < 0)
        posix::ThrowFileError(errno, m_path);
}

void File::Flush() {
    EnsureOpen();
    if (fsync(m_fd) != 0)
        posix::ThrowFileError(errno, m_path);
}

void File::Close() {
    if (m_fd >= 0 && close(std::exchange(m_fd, -1)) != 0)
        posix::ThrowFileError(errno, m_path);
}

void File::EnsureOpen() const {
    if (m_fd < 0)
        throw CFileException(FileCause::invalidFile, m_path);
}

} // namespace platform
