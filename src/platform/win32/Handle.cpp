// Handle.cpp - the owned file handle and the error causes of the Win32 file code.
#include "platform/win32/Handle.h"

#include <utility>

namespace platform::win32 {

// Backs the Win32 file code with an owned handle, a write loop and two ways to report an error
// code. ThrowFileError sends the code through the switch below, so several Windows codes share one
// cause and an unlisted one becomes generic; ErrorText keeps the detail for messages. Both take
// the code as an argument, so the caller must read GetLastError before another call can change it.
FileCause CauseOfError(DWORD error) noexcept {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return FileCause::fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return FileCause::badPath;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return FileCause::accessDenied;
    case ERROR_TOO_MANY_OPEN_FILES:
        return FileCause::tooManyOpenFiles;
    case ERROR_SHARING_VIOLATION:
        return FileCause::sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return FileCause::lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileCause::diskFull;
    case ERROR_INVALID_HANDLE:
        return FileCause::invalidFile;
    case ERROR_HANDLE_EOF:
        return FileCause::endOfFile;
    default:
        return FileCause::generic;
    }
}

void ThrowFileError(DWORD error, std::string_view fileName) {
    throw CFileException(CauseOfError(error), std::string(fileName));
}

std::string ErrorText(DWORD error) {
    char text[512] = {};
    // Without FORMAT_MESSAGE_IGNORE_INSERTS, a system text holding %1 would look for arguments,
    // and none are passed.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, text, sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    // A code without a system text gives length 0 and falls back to its number, for example "error
    // 12345".
    return message.empty() ? "error " + std::to_string(error) : message;
}

Handle::~Handle() {
    if (m_handle != INVALID_HANDLE_VALUE)
        CloseHandle(m_handle);
}

Handle& Handle::operator=(Handle&& other) noexcept {
    // The old handle moves into the local and is closed on return. Moving a handle onto itself
    // keeps it: Release empties it first, then the exchange puts it back and the local holds none.
    Handle closing(std::exchange(m_handle, other.Release()));
    return *this;
}

HANDLE Handle::Release() noexcept {
    return std::exchange(m_handle, INVALID_HANDLE_VALUE);
}

bool WriteAll(HANDLE file, const void* data, std::size_t size) noexcept {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // WriteFile counts in a DWORD, so large data goes in pieces of at most 1 GiB: 2.5 GiB
        // takes pieces of 1, 1 and 0.5 GiB when each is written whole.
        const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, bytes, chunk, &written, nullptr))
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

} // namespace platform::win32
