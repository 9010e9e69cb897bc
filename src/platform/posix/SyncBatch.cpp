// SyncBatch.cpp - whole-file writes that wait for the disk together: one sync of each
// file system the batch wrote to, after all of them, instead of a sync of each file and
// of its folder as each is put in place (each of which waits for the device's cache).
#include "platform/SyncBatch.h"

#include "platform/Exceptions.h"
#include "platform/posix/DeferredSyncs.h"
#include "platform/posix/Descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// A file system the batch wrote to: an open file on it, and the folder of that file to
// name in a failure.
struct FileSystem {
    posix::Descriptor fd;
    std::string folder;
};

struct PendingSyncs {
    int batches = 0; // SyncBatch objects alive on the thread
    std::map<dev_t, FileSystem> fileSystems;
};

// A batch holds the writes of its own thread only.
thread_local PendingSyncs g_pending;

// Syncing a file system writes all its files' data and entries, those of the batch
// among them, and reports a write-back failure on it since the file it is synced
// through was opened: the first file the batch wrote there, opened before its content
// was written. Every file system is synced before the first failure is thrown.
void SyncAll(std::map<dev_t, FileSystem> fileSystems) {
    int firstError = 0;
    std::string failed;
    for (const auto& [device, fileSystem] : fileSystems) {
        if (syncfs(fileSystem.fd.Get()) != 0 && firstError == 0) {
            firstError = errno;
            failed = fileSystem.folder;
        }
    }
    if (firstError != 0)
        posix::ThrowFileError(firstError, failed);
}

} // namespace

namespace posix {

bool DeferSync(int fd, const std::string& hostFolder) {
    if (g_pending.batches == 0)
        return false;
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return false;
    if (g_pending.fileSystems.count(info.st_dev) != 0)
        return true;
    Descriptor kept(fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (!kept)
        return false;
    g_pending.fileSystems.emplace(info.st_dev, FileSystem{std::move(kept), hostFolder});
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
