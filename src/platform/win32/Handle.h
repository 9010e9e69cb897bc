// Handle.h - what the Win32 file code shares: an owned file handle and the
// file-exception cause of a Windows error code.
#pragma once

#include "platform/Exceptions.h"
#include "platform/WinTypes.h"

#include <string>
#include <string_view>

namespace platform::win32 {

FileCause CauseOfError(DWORD error) noexcept;

// Throws CFileException with the cause of `error`, naming `fileName`.
[[noreturn]] void ThrowFileError(DWORD error, std::string_view fileName);

// The system's text for an error code, without the line end.
std::string ErrorText(DWORD error);

// Closes the handle it holds when it goes; INVALID_HANDLE_VALUE holds none.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) noexcept : m_handle(handle) {}
    ~Handle();
    Handle(Handle&& other) noexcept : m_handle(other.Release()) {}
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const noexcept { return m_handle; }
    HANDLE Release() noexcept;
    explicit operator bool() const noexcept { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

// Writes all of `size` bytes; false with the thread's last error set when it cannot.
bool WriteAll(HANDLE file, const void* data, std::size_t size) noexcept;

} // namespace platform::win32
