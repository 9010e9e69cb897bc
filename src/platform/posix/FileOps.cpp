// FileOps.cpp - whole-file and folder operations on POSIX, with Windows results.
#include "platform/File.h"

#include "platform/HostFiles.h"
#include "platform/Path.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/FolderListings.h"
#include "platform/posix/PathStat.h"
#include "platform/posix/Sharing.h"
#include "platform/posix/TempFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ftw.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// Carries out whole-file and folder operations on the host path that HostPath gives for the
// caller's path. Operations that add, rename or remove entries also keep the cached folder
// listings in step, either through a FolderChange that lives across the system call or by
// forgetting the listings beforehand. New content goes through a TempFile: the target is checked,
// the data written, and Commit called last. The functions returning bool report a failed system
// call as false, while FileReplacement lets CFileException reach its caller.
bool IsHostFolder(const std::string& host) {
    struct stat info {};
    return stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Replacing a file is writing it: another open that denies writing forbids it, and
// a folder cannot be replaced by a file.
void CheckReplaceable(const std::string& host, std::string_view fileName) {
    // O_NONBLOCK keeps the open from waiting for a writer when the target is a named pipe.
    posix::Descriptor fd(open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd)
        return;
    struct stat info {};
    if (fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode))
        posix::ThrowFileError(EISDIR, fileName);
    posix::ClaimSharing(fd.Get(), true, FileShare::denyNone, fileName);
}

// Called by nftw for each entry; remove takes files and empty folders alike, and a non-zero result
// stops the walk.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    return remove(path);
}

} // namespace

bool FileExists(std::string_view path) {
    struct stat info {};
    return posix::StatPath(path, info);
}

std::optional<FileIdentity> GetFileIdentity(std::string_view path) {
    struct stat info {};
    if (!posix::StatPath(path, info))
        return std::nullopt;
    constexpr std::int64_t kNs = 1000000000;
    // Times are joined into nanoseconds: 2 s and 5 ns give 2000000005.
    return FileIdentity{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::uint64_t>(info.st_size), info.st_mtim.tv_sec * kNs + info.st_mtim.tv_nsec,
        info.st_ctim.tv_sec * kNs + info.st_ctim.tv_nsec};
}

bool DirectoryExists(std::string_view path) {
    struct stat info {};
    return posix::StatPath(path, info) && S_ISDIR(info.st_mode);
}

bool CreateDirectory(std::string_view path) {
    const std::string host = HostPath(path);
    // The change must exist before mkdir: its constructor notes whether the cached listing is
    // current, and its destructor updates that listing after the result is known.
    posix::FolderChange change({host});
    return mkdir(host.c_str(), 0777) == 0;
}

bool CreateDirectories(std::string_view path) {
    const std::string host = HostPath(path);
    if (IsHostFolder(host))
        return true; // the usual case: a folder that a file goes into again
    // The search starts at 1 to pass over the root's slash. For "/a/b/c" the levels are "/a",
    // "/a/b" and, once no slash is found, the whole path.
    for (std::size_t slash = host.find('/', 1);; slash = host.find('/', slash + 1)) {
        const std::string level = host.substr(0, slash);
        if (mkdir(level.c_str(), 0777) == 0)
            posix::ForgetFolderListings(level);
        else if (errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    // EEXIST is accepted above even when the entry is a file, so the last level is checked to be a
    // folder.
    return IsHostFolder(host);
}

bool CopyFile(std::string_view from, std::string_view to, bool failIfExists) {
    try {
        File source(from, FileAccess::read, FileShare::denyNone, FileCreation::openExisting);
        const std::string target = HostPath(to);
        if (!failIfExists)
            CheckReplaceable(target, to);
        posix::TempFile copy(target, to);
        char chunk[65536];
        // Read returns 0 only at the end of the file and throws on errors, so a file of 100000
        // bytes arrives as 65536, then 34464, then 0.
        while (std::size_t count = source.Read(chunk, sizeof chunk))
            copy.Write(chunk, count);
        copy.Commit(!failIfExists);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

bool MoveFile(std::string_view from, std::string_view to) {
    const std::string source = HostPath(from);
    std::string target = HostPath(to);
    posix::FolderChange change({source, target});
    if (target == source) {
        // Both names find the same entry: Windows then gives it the new name's case.
        const std::size_t cut = to.find_last_of("\\/");
        // The folder part stays and the last name is taken as the caller spelled it: target
        // "/d/readme.txt" with a request ending in "\README.TXT" becomes "/d/README.TXT".
        target = target.substr(0, target.rfind('/') + 1) +
                 std::string(cut == std::string_view::npos ? to : to.substr(cut + 1));
        // The first change knows only the old spelling; this one enters the new spelling into the
        // listing.
        posix::FolderChange recased({target});
        return HostEntryExists(source) &&
               (target == source || rename(source.c_str(), target.c_str()) == 0);
    }
    // RENAME_NOREPLACE makes the kernel refuse an existing target in the same step as the rename,
    // leaving no gap between a look and the move.
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EXDEV) // Windows moves a file to another volume by copying it
        return CopyFile(from, to, true) && DeleteFile(from);
    if (errno != EINVAL)
        return false;
    // A file system without no-replace renames: look first, then rename.
    return !HostEntryExists(target) && rename(source.c_str(), target.c_str()) == 0;
}

bool DeleteFile(std::string_view path) {
    const std::string host = HostPath(path);
    posix::FolderChange change({host});
    return unlink(host.c_str()) == 0;
}

bool RemoveDirectory(std::string_view path) {
    const std::string host = HostPath(path);
    // Drops the listings of the folder, of those below it and of its parent, which names it.
    posix::ForgetFolderListings(host);
    return rmdir(host.c_str()) == 0;
}

bool FileIsWritable(std::string_view path) {
    // AT_EACCESS tests with the effective user and group, as opening the file would, where the
    // default uses the real ones.
    return faccessat(AT_FDCWD, HostPath(path).c_str(), W_OK, AT_EACCESS) == 0;
}

void OpenFileToAllUsers(std::string_view path) {
    constexpr mode_t everyone = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    const std::string host = HostPath(path);
    struct stat info {};
    // Only a file of the effective user is changed. The mask strips the file type, so 0100666
    // compares as 0666 and needs no chmod.
    if (stat(host.c_str(), &info) == 0 && info.st_uid == geteuid() &&
        (info.st_mode & 07777) != everyone) {
        chmod(host.c_str(), everyone); // a file that stays closed to some is reported by them
    }
}

bool RemoveDirectoryTree(std::string_view path) {
    const std::string host = HostPath(path);
    struct stat info {};
    // lstat does not follow a link, so a link to a folder is refused and the folder behind it
    // keeps its content.
    if (lstat(host.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    constexpr int openFolders = 16;
    posix::ForgetFolderListings(host);
    // FTW_DEPTH visits a folder after its content, so it is empty when removed; FTW_PHYS removes
    // links themselves without entering their targets.
    return nftw(host.c_str(), RemoveEntry, openFolders, FTW_DEPTH | FTW_PHYS) == 0;
}

struct FileReplacement::Pending {
    Pending(std::string target, std::string_view fileName) : file(std::move(target), fileName) {}
    posix::TempFile file;
};

FileReplacement::FileReplacement(std::string_view path) {
    std::string target = HostPath(path);
    // The check comes before the temporary file is made, so a refused replacement throws without
    // creating one.
    CheckReplaceable(target, path);
    m_pending = std::make_unique<Pending>(std::move(target), path);
}

// Defaulted here, where Pending is complete, because the unique_ptr needs its full definition to
// delete it.
FileReplacement::~FileReplacement() = default;
FileReplacement::FileReplacement(FileReplacement&& other) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept = default;

// Needs a pending file: a replacement that was moved from holds none and must not be written or
// committed.
void FileReplacement::Write(const void* data, std::size_t size) {
    m_pending->file.Write(data, size);
}

void FileReplacement::Commit() {
    m_pending->file.Commit(true);
}

void ReplaceFileContent(std::string_view path, const void* data, std::size_t size) {
    FileReplacement replacement(path);
    replacement.Write(data, size);
    replacement.Commit();
}

} // namespace platform
