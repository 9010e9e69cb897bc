// TempFile.cpp - a file written beside its target, then renamed over it.
#include "platform/posix/TempFile.h"

#include "platform/posix/DeferredSyncs.h"
#include "platform/posix/FolderListings.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::posix {
namespace {

std::string UniqueSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    char text[24];
    std::snprintf(text, sizeof text, ".~%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

// Puts `from` in the place of `to` unless `to` exists (EEXIST). A file system without
// no-replace renames takes a link of the new name and the old name's removal instead.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL || link(from.c_str(), to.c_str()) != 0)
        return false;
    unlink(from.c_str());
    return true;
}

} // namespace

TempFile::TempFile(std::string target, std::string_view fileName)
    : m_target(std::move(target)), m_fileName(fileName) {
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts && !m_fd; ++attempt) {
        m_temp = m_target + UniqueSuffix();
        FolderChange change({m_temp});
        m_fd = Descriptor(open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!m_fd && errno != EEXIST)
            ThrowFileError(errno, m_fileName);
    }
    if (!m_fd)
        ThrowFileError(EEXIST, m_fileName);
    struct stat existing {};
    if (stat(m_target.c_str(), &existing) == 0 &&
        fchmod(m_fd.Get(), existing.st_mode & 07777) != 0) {
        int error = errno;
        FolderChange change({m_temp});
        unlink(m_temp.c_str()); // no destructor runs for a constructor that throws
        ThrowFileError(error, m_fileName);
    }
}

TempFile::~TempFile() {
    if (!m_temp.empty()) {
        FolderChange change({m_temp});
        unlink(m_temp.c_str());
    }
}

void TempFile::Write(const void* data, std::size_t size) {
    if (!WriteAll(m_fd.Get(), data, size))
        ThrowFileError(errno, m_fileName);
}

void TempFile::Commit(bool replace) {
    // Inside a batch a file that takes a free name (a copy) has its content synced with
    // the others before the batch's work is declared done; one that may replace another
    // has it synced first all the same, so that a crash leaves the old content or the
    // new, never an empty file. The folder's sync waits for the batch either way. A
    // reader never sees a part of the file.
    const bool deferred = DeferSync(m_fd.Get(), HostFolderOf(m_target), replace);
    const bool syncNow = !deferred || replace;
    if ((syncNow && fsync(m_fd.Get()) != 0) || close(m_fd.Release()) != 0)
        ThrowFileError(errno, m_fileName);
    FolderChange change({m_temp, m_target});
    if (replace ? rename(m_temp.c_str(), m_target.c_str()) != 0
                : !RenameNoReplace(m_temp, m_target))
        ThrowFileError(errno, m_fileName);
    m_temp.clear();
    if (deferred)
        return;
    if (int error = SyncFolder(HostFolderOf(m_target)); error != 0)
        ThrowFileError(error, m_fileName);
}

} // namespace platform::posix
