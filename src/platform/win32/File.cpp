// File.cpp - an open file with a Windows sharing mode, on Windows.
#include "platform/File.h"

#include "platform/win32/Handle.h"

#include <utility>

namespace platform {
namespace {

DWORD DesiredAccess(FileAccess access) {
    switch (access) {
    case FileAccess::read:
        return GENERIC_READ;
    case FileAccess::write:
        return GENERIC_WRITE;
    case FileAccess::readWrite:
        break;
    }
    return GENERIC_READ | GENERIC_WRITE;
}

// Sharing is checked both ways: denyWrite fails while another open is writing, and refuses later
// writers. Without FILE_SHARE_DELETE, others cannot delete or rename the file either.
DWORD ShareMode(FileShare share) {
    switch (share) {
    case FileShare::denyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    case FileShare::denyWrite:
        return FILE_SHARE_READ;
    case FileShare::exclusive:
        break;
    }
    return 0;
}

// Both createAlways and openAlways make a missing file, but createAlways empties an existing one
// and openAlways keeps its content.
DWORD CreationDisposition(FileCreation creation) {
    switch (creation) {
    case FileCreation::openExisting:
        return OPEN_EXISTING;
    case FileCreation::createAlways:
        return CREATE_ALWAYS;
    case FileCreation::openAlways:
        break;
    }
    return OPEN_ALWAYS;
}

} // namespace

File::File(std::string_view path, FileAccess access, FileShare share, FileCreation creation)
    : m_path(path) {
    m_handle = CreateFileA(m_path.c_str(), DesiredAccess(access), ShareMode(share), nullptr,
                           CreationDisposition(creation), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_handle == INVALID_HANDLE_VALUE)
        win32::ThrowFileError(GetLastError(), m_path);
}

File::~File() {
    // A failure to close is not reported from here; a caller who must know of it calls Close
    // first.
    win32::Handle closing(m_handle);
}

File::File(File&& other) noexcept
    : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)),
      m_path(std::move(other.m_path)) {}

File& File::operator=(File&& other) noexcept {
    // The inner exchange empties other first, then its handle moves in and the old one goes to
    // closing, which lasts until this scope ends. A self-move therefore keeps its handle.
    win32::Handle closing(
        std::exchange(m_handle, std::exchange(other.m_handle, INVALID_HANDLE_VALUE)));
    m_path = std::move(other.m_path);
    return *this;
}

std::size_t File::Read(void* buffer, std::size_t size) {
    EnsureOpen();
    auto* bytes = static_cast<char*>(buffer);
    std::size_t total = 0;
    while (total < size) {
        const std::size_t left = size - total;
        // ReadFile takes a 32-bit count, so a large read goes in steps of at most 1 GiB: 2.5 GiB
        // takes 1, 1 and 0.5.
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD count = 0;
        if (!ReadFile(m_handle, bytes + total, chunk, &count, nullptr))
            win32::ThrowFileError(GetLastError(), m_path);
        // Success with no bytes marks the end of the file, so a total below size is a short file
        // and not an error.
        if (count == 0)
            break;
        total += count;
    }
    return total;
}

void File::Write(const void* data, std::size_t size) {
    EnsureOpen();
    if (!win32::WriteAll(m_handle, data, size))
        win32::ThrowFileError(GetLastError(), m_path);
}

std::uint64_t File::Length() const {
    EnsureOpen();
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(m_handle, &length))
        win32::ThrowFileError(GetLastError(), m_path);
    return static_cast<std::uint64_t>(length.QuadPart);
}

// A position past the new end is kept: at 100 in a file cut to 40 the pointer stays at 100, and
// the next Read returns 0.
void File::SetLength(std::uint64_t length) {
    EnsureOpen();
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(length);
    LARGE_INTEGER here{};
    const LARGE_INTEGER none{};
    // SetEndOfFile cuts at the file pointer; the pointer stays where it was.
    if (!SetFilePointerEx(m_handle, none, &here, FILE_CURRENT) ||
        !SetFilePointerEx(m_handle, end, nullptr, FILE_BEGIN) || !SetEndOfFile(m_handle) ||
        !SetFilePointerEx(m_handle, here, nullptr, FILE_BEGIN))
        win32::ThrowFileError(GetLastError(), m_path);
}

void File::SeekToBegin() {
    EnsureOpen();
    const LARGE_INTEGER none{};
    if (!SetFilePointerEx(m_handle, none, nullptr, FILE_BEGIN))
        win32::ThrowFileError(GetLastError(), m_path);
}

void File::SeekToEnd() {
    EnsureOpen();
    const LARGE_INTEGER none{};
    if (!SetFilePointerEx(m_handle, none, nullptr, FILE_END))
        win32::ThrowFileError(GetLastError(), m_path);
}

// FlushFileBuffers needs write access, so this throws on a file opened with FileAccess::read.
void File::Flush() {
    EnsureOpen();
    if (!FlushFileBuffers(m_handle))
        win32::ThrowFileError(GetLastError(), m_path);
}

void File::Close() {
    // The handle is given up before the result is known, so the destructor does not close it again
    // after a failure, and a second Close does nothing.
    if (m_handle != INVALID_HANDLE_VALUE &&
        !CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)))
        win32::ThrowFileError(GetLastError(), m_path);
}

// Closed and moved-from files both hold the invalid handle; they get a cause of their own here,
// before any system call can fail on it.
void File::EnsureOpen() const {
    if (m_handle == INVALID_HANDLE_VALUE)
        throw CFileException(FileCause::invalidFile, m_path);
}

} // namespace platform
