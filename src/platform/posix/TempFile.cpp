// TempFile.cpp - a file written beside its target, then renamed over it.
#include "platform/posix/TempFile.h"

#include "platform/posix/FolderListings.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::posix {
namespace {

std::string FolderOf(const std::string& hostPath) {
    std::size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : hostPath.substr(0, slash);
}

std::string UniqueSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    char text[24];
    std::snprintf(text, sizeof text, ".~%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

// A folder's entry only lasts a crash once the folder itself is synced. File systems
// that cannot sync a folder say EINVAL; they keep entries in order by themselves.
int SyncFolder(const std::string& folder) {
    Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return errno;
    if (fsync(fd.Get()) != 0 && errno != EINVAL)
        return errno;
    return 0;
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
    if (fsync(m_fd.Get()) != 0 || close(m_fd.Release()) != 0)
        ThrowFileError(errno, m_fileName);
    FolderChange change({m_temp, m_target});
    if (replace ? rename(m_temp.c_str(), m_target.c_str()) != 0
                : link(m_temp.c_str(), m_target.c_str()) != 0)
        ThrowFileError(errno, m_fileName);
    if (!replace)
        unlink(m_temp.c_str());
    m_temp.clear();
    if (int error = SyncFolder(FolderOf(m_target)); error != 0)
        ThrowFileError(error, m_fileName);
}

} // namespace platform::posix
