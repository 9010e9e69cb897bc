// Descriptor.h - what the POSIX file code shares: an owned file descriptor and the
// file-exception cause of an errno value.
#pragma once

#include "platform/Exceptions.h"

#include <string>
#include <string_view>

namespace platform::posix {

FileCause CauseOfErrno(int error) noexcept;

// Throws CFileException with the cause of `error`, naming `fileName`.
[[noreturn]] void ThrowFileError(int error, std::string_view fileName);

// Closes the descriptor it holds when it goes; -1 holds none.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) noexcept : m_fd(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : m_fd(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const noexcept { return m_fd; }
    int Release() noexcept;
    explicit operator bool() const noexcept { return m_fd >= 0; }

private:
    int m_fd;
};

// Writes all of `size` bytes; returns false with errno set when it cannot.
bool WriteAll(int fd, const void* data, std::size_t size) noexcept;

} // namespace platform::posix
