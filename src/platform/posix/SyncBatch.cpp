// SyncBatch.cpp - whole-file writes that wait for the disk together: after all of them,
// each copy and each folder written to is synced once, or, where a batch wrote more
// files than a sync of the whole file system costs, that file system is synced once.
#include "platform/SyncBatch.h"

#include "platform/Exceptions.h"
#include "platform/posix/DeferredSyncs.h"
#include "platform/posix/Descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

// A sync of a whole file system walks every file it has in memory and costs, on a
// large one, about as much as this many syncs of single files.
constexpr std::size_t kSyncsBeforeWholeFileSystem = 16;

// What a batch wrote to one file system.
struct FileSystem {
    posix::Descriptor any;                   // a file on it, to sync it whole
    std::string anyFolder;                   // that file's folder, to name in a failure
    std::vector<posix::Descriptor> contents; // files whose content waits for the batch
    std::set<std::string> folders;           // folders whose entries wait for the batch
    bool whole = false;                      // more than kSyncsBeforeWholeFileSystem: synced whole
};

struct PendingSyncs {
    int batches = 0; // SyncBatch objects alive on the thread
    std::map<dev_t, FileSystem> fileSystems;
};

// A batch holds the writes of its own thread only.
thread_local PendingSyncs g_pending;

int SyncOneByOne(const FileSystem& fileSystem, std::string& failed) {
    for (const posix::Descriptor& content : fileSystem.contents) {
        if (fsync(content.Get()) != 0 && errno != EINVAL) {
            failed = fileSystem.anyFolder;
            return errno;
        }
    }
    for (const std::string& folder : fileSystem.folders) {
        // A folder removed since, with all it held, has nothing left to keep.
        if (const int error = posix::SyncFolder(folder); error != 0 && error != ENOENT) {
            failed = folder;
            return error;
        }
    }
    return 0;
}

// Syncing a whole file system writes all its files' data and entries, those of the
// batch among them, and reports a write-back failure on it since the file it is synced
// through was opened: the first file the batch wrote there, opened before its content
// was written. Every file system is synced before the first failure is thrown.
void SyncAll(const std::map<dev_t, FileSystem>& fileSystems) {
    int firstError = 0;
    std::string failed;
    for (const auto& [device, fileSystem] : fileSystems) {
        std::string where = fileSystem.anyFolder;
        const int error = fileSystem.whole ? (syncfs(fileSystem.any.Get()) == 0 ? 0 : errno)
                                           : SyncOneByOne(fileSystem, where);
        if (error != 0 && firstError == 0) {
            firstError = error;
            failed = where;
        }
    }
    if (firstError != 0)
        posix::ThrowFileError(firstError, failed);
}

} // namespace

namespace posix {

bool DeferSync(int fd, const std::string& hostFolder, bool contentSynced) {
    if (g_pending.batches == 0)
        return false;
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return false;
    auto found = g_pending.fileSystems.find(info.st_dev);
    if (found == g_pending.fileSystems.end()) {
        Descriptor any(fcntl(fd, F_DUPFD_CLOEXEC, 0));
        if (!any)
            return false;
        found = g_pending.fileSystems
                    .emplace(info.st_dev, FileSystem{std::move(any), hostFolder, {}, {}, false})
                    .first;
    }
    FileSystem& fileSystem = found->second;
    if (fileSystem.whole)
        return true;
    if (!contentSynced) {
        Descriptor content(fcntl(fd, F_DUPFD_CLOEXEC, 0));
        if (!content)
            return false;
        fileSystem.contents.push_back(std::move(content));
    }
    fileSystem.folders.insert(hostFolder);
    if (fileSystem.contents.size() + fileSystem.folders.size() > kSyncsBeforeWholeFileSystem) {
        fileSystem.whole = true;
        fileSystem.contents.clear();
        fileSystem.folders.clear();
    }
    return true;
}

int SyncFolder(const std::string& hostFolder) {
    Descriptor fd(open(hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return errno;
    // File systems that cannot sync a folder say EINVAL; they keep entries in order
    // by themselves.
    if (fsync(fd.Get()) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

std::string HostFolderOf(const std::string& hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : hostPath.substr(0, slash);
}

} // namespace posix

SyncBatch::SyncBatch() {
    ++g_pending.batches;
}

SyncBatch::~SyncBatch() {
    if (--g_pending.batches > 0)
        return; // the outer batch syncs them
    try {
        SyncAll(std::exchange(g_pending.fileSystems, {}));
    } catch (const CFileException&) {
        // Ended by a failure that is being reported already; what could be synced is.
    }
}

void SyncBatch::Sync() {
    SyncAll(std::exchange(g_pending.fileSystems, {}));
}

} // namespace platform
