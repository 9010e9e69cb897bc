// FileOps.cpp - whole-file and folder operations on Windows.
#include "platform/AsciiText.h"
#include "platform/File.h"
#include "platform/HostFiles.h"
#include "platform/SyncBatch.h"
#include "platform/win32/Handle.h"

#include <random>

namespace platform {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsFolder(std::string_view path) {
    const DWORD attributes = GetFileAttributesA(std::string(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Opens an existing file or folder for `access` while letting every other open go on.
win32::Handle OpenExisting(std::string_view path, DWORD access) {
    return win32::Handle(CreateFileA(std::string(path).c_str(), access, kShareAll, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Replacing a file is writing it: another open that denies writing forbids it, and
// a folder cannot be replaced by a file.
void CheckReplaceable(std::string_view path) {
    if (IsFolder(path))
        win32::ThrowFileError(ERROR_ACCESS_DENIED, path);
    if (!OpenExisting(path, GENERIC_WRITE)) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            win32::ThrowFileError(error, path);
    }
}

// The path with the name its file has on disk, when it exists: a replaced file keeps
// its name, whatever the case it was asked for in.
std::string ExistingSpelling(std::string_view path) {
    std::string spelled(path);
    WIN32_FIND_DATAA entry{};
    HANDLE search = FindFirstFileA(spelled.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return spelled;
    FindClose(search);
    const std::size_t cut = spelled.find_last_of("\\/:");
    return spelled.substr(0, cut == std::string::npos ? 0 : cut + 1) + entry.cFileName;
}

std::string UniqueSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    char text[24];
    std::snprintf(text, sizeof text, ".~%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

// 100-nanosecond ticks since 1601 as nanoseconds since 1970.
std::int64_t UnixNanoseconds(std::int64_t ticks) {
    constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
    return (ticks - kTicksFrom1601To1970) * 100;
}

std::int64_t Ticks(FILETIME time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

} // namespace

bool FileExists(std::string_view path) {
    return GetFileAttributesA(std::string(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool DirectoryExists(std::string_view path) {
    return IsFolder(path);
}

std::optional<FileIdentity> GetFileIdentity(std::string_view path) {
    win32::Handle file = OpenExisting(path, FILE_READ_ATTRIBUTES);
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    if (!file || !GetFileInformationByHandle(file.Get(), &info) ||
        !GetFileInformationByHandleEx(file.Get(), FileBasicInfo, &basic, sizeof basic))
        return std::nullopt;
    return FileIdentity{
        info.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
        UnixNanoseconds(Ticks(info.ftLastWriteTime)), UnixNanoseconds(basic.ChangeTime.QuadPart)};
}

bool CreateDirectory(std::string_view path) {
    return CreateDirectoryA(std::string(path).c_str(), nullptr) != FALSE;
}

bool CreateDirectories(std::string_view path) {
    const std::string folder(path);
    for (std::size_t cut = folder.find_first_of("\\/", 1);;
         cut = folder.find_first_of("\\/", cut + 1)) {
        const std::string level = folder.substr(0, cut);
        const bool isDrive = level.size() == 2 && level[1] == ':';
        if (!isDrive && !level.empty() && !CreateDirectoryA(level.c_str(), nullptr) &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
        if (cut == std::string::npos)
            break;
    }
    return IsFolder(folder);
}

bool CopyFile(std::string_view from, std::string_view to, bool failIfExists) {
    return CopyFileA(std::string(from).c_str(), std::string(to).c_str(),
                     failIfExists ? TRUE : FALSE) != FALSE;
}

bool MoveFile(std::string_view from, std::string_view to) {
    const std::string source(from);
    const std::string target(to);
    if (EqualNoCase(source, target) && source != target && FileExists(source)) {
        // A new case for the same name: not every file system takes that as a rename,
        // so the entry goes by a name of its own in between.
        const std::string between = source + UniqueSuffix();
        return MoveFileExA(source.c_str(), between.c_str(), 0) &&
               MoveFileExA(between.c_str(), target.c_str(), 0);
    }
    return MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_COPY_ALLOWED) != FALSE;
}

bool DeleteFile(std::string_view path) {
    return DeleteFileA(std::string(path).c_str()) != FALSE;
}

bool RemoveDirectory(std::string_view path) {
    return RemoveDirectoryA(std::string(path).c_str()) != FALSE;
}

bool RemoveDirectoryTree(std::string_view path) {
    const std::string folder(path);
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return false;
    // A linked folder goes as a link; what it points to stays.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        for (const std::string& name : ListHostFolder(folder)) {
            const std::string entry = folder + "\\" + name;
            const bool removed =
                IsFolder(entry) ? RemoveDirectoryTree(entry) : DeleteFileA(entry.c_str()) != FALSE;
            if (!removed)
                return false;
        }
    }
    return RemoveDirectoryA(folder.c_str()) != FALSE;
}

bool FileIsWritable(std::string_view path) {
    if (OpenExisting(path, GENERIC_WRITE))
        return true;
    // Held by another open that denies writing, but ours to write all the same.
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

void OpenFileToAllUsers(std::string_view /*path*/) {
    // On Windows a new file takes the access list of its folder, which is what every
    // user who can reach the folder may do with it.
}

// The new content in a file beside the target, moved over it by Commit.
struct FileReplacement::Pending {
    std::string target;
    std::string temporary;
    win32::Handle file;

    ~Pending() {
        if (!temporary.empty()) {
            file = win32::Handle();
            DeleteFileA(temporary.c_str());
        }
    }
};

FileReplacement::FileReplacement(std::string_view path) {
    CheckReplaceable(path);
    auto pending = std::make_unique<Pending>();
    pending->target = ExistingSpelling(path);
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts && !pending->file; ++attempt) {
        pending->temporary = pending->target + UniqueSuffix();
        pending->file =
            win32::Handle(CreateFileA(pending->temporary.c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!pending->file && GetLastError() != ERROR_FILE_EXISTS) {
            const DWORD error = GetLastError();
            pending->temporary.clear();
            win32::ThrowFileError(error, path);
        }
    }
    if (!pending->file) {
        pending->temporary.clear();
        win32::ThrowFileError(ERROR_FILE_EXISTS, path);
    }
    m_pending = std::move(pending);
}

FileReplacement::~FileReplacement() = default;
FileReplacement::FileReplacement(FileReplacement&& other) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept = default;

void FileReplacement::Write(const void* data, std::size_t size) {
    if (!win32::WriteAll(m_pending->file.Get(), data, size))
        win32::ThrowFileError(GetLastError(), m_pending->target);
}

void FileReplacement::Commit() {
    Pending& pending = *m_pending;
    if (!FlushFileBuffers(pending.file.Get()) || !CloseHandle(pending.file.Release()))
        win32::ThrowFileError(GetLastError(), pending.target);
    if (!MoveFileExA(pending.temporary.c_str(), pending.target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        win32::ThrowFileError(GetLastError(), pending.target);
    pending.temporary.clear();
}

void ReplaceFileContent(std::string_view path, const void* data, std::size_t size) {
    FileReplacement replacement(path);
    replacement.Write(data, size);
    replacement.Commit();
}

// Files here are written as they always are: nothing waits for a batch.
SyncBatch::SyncBatch() = default;
SyncBatch::~SyncBatch() = default;
void SyncBatch::Sync() {}

} // namespace platform
