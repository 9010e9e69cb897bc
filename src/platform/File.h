// File.h - files, folders and sharing modes.
//
// All names are Windows or host paths (see Path.h). Sharing modes hold between
// processes, and over a network file system: an exclusive open takes a write
// lock on the whole file, a deny-write open a read lock (open file description
// locks, which hold per open file, not per process). On Windows they are Windows's
// own sharing modes. An open that conflicts with another's sharing mode fails with the
// sharing-violation cause at once.
#pragma once

#include "platform/Exceptions.h"
#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

bool FileExists(std::string_view path); // a file or a folder
bool DirectoryExists(std::string_view path);
bool CreateDirectory(std::string_view path);   // one level; false when it exists
bool CreateDirectories(std::string_view path); // every missing level; true when it exists
bool CopyFile(std::string_view from, std::string_view to, bool failIfExists);
// Renames; fails when `to` names another existing entry. Names of one entry that
// differ in case give it the case of `to`.
bool MoveFile(std::string_view from, std::string_view to);
bool DeleteFile(std::string_view path);
bool RemoveDirectory(std::string_view path);     // an empty folder
bool RemoveDirectoryTree(std::string_view path); // a folder with all it holds
// A folder with all it holds into `to` (made when missing); existing files are not
// replaced. False at the first entry that cannot be copied.
bool CopyDirectoryTree(std::string_view from, std::string_view to);
// Whether this process's user may write the file, as its permissions say.
bool FileIsWritable(std::string_view path);
// Lets every user who can reach the file open it for reading and writing: for a
// file that holds no data, only the sharing locks of several users. Only the file's
// owner can grant that; for others this does nothing.
void OpenFileToAllUsers(std::string_view path);

// Names (not paths) of the entries of a folder that match a Windows wildcard
// pattern ("*.AAX", "P?.map"), compared without regard to case, sorted.
// `pattern` is folder + "\\" + wildcard, as FindFirstFile takes it.
std::vector<std::string> FindFiles(std::string_view pattern);

// Which file a path names now, as far as its content goes: a file replaced by a
// rename is another file (another index) even when its size and time agree.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};
// Nothing when the path names no file.
std::optional<FileIdentity> GetFileIdentity(std::string_view path);

// The whole content of a file; throws CFileException.
std::vector<std::uint8_t> ReadWholeFile(std::string_view path);
// Writes beside the file and renames over it, so that a reader sees the old or the
// new content, never a part; throws CFileException.
void ReplaceFileContent(std::string_view path, const void* data, std::size_t size);

// A file's new content, written beside it and put in its place whole by Commit.
// Making one opens the target for writing: it throws CFileException when another
// open's sharing mode forbids writing the file, when a folder stands in its place, or
// when the new file cannot be made beside it, so a caller learns that before it has
// written anything. Without Commit the file stays as it was.
class FileReplacement {
public:
    explicit FileReplacement(std::string_view path);
    ~FileReplacement();
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&& other) noexcept;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void Write(const void* data, std::size_t size); // throws CFileException
    void Commit();                                  // throws CFileException

private:
    struct Pending;
    std::unique_ptr<Pending> m_pending;
};

enum class FileAccess { read, write, readWrite };
enum class FileShare { denyNone, denyWrite, exclusive };
enum class FileCreation { openExisting, createAlways, openAlways };

// An open file with a sharing mode. Opening throws CFileException (cause
// sharingViolation when another open's mode forbids it, fileNotFound, badPath,
// accessDenied, …); the lock goes with the object.
class File {
public:
    File(std::string_view path, FileAccess access, FileShare share, FileCreation creation);
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::size_t Read(void* buffer, std::size_t size); // returns what was read; 0 at the end
    void Write(const void* data, std::size_t size);   // all of it, or CFileException
    std::uint64_t Length() const;
    void SetLength(std::uint64_t length);
    void SeekToBegin();
    void SeekToEnd();
    void Flush(); // to the disk
    void Close();
    const std::string& Path() const noexcept { return m_path; }

private:
    void EnsureOpen() const; // CFileException(invalidFile) once closed

#ifdef _WIN32
    HANDLE m_handle = INVALID_HANDLE_VALUE;
#else
    int m_fd = -1;
#endif
    std::string m_path;
};

} // namespace platform
