// PrivateFile.cpp - owner-only files (POSIX).
#include "platform/PrivateFile.h"

#include "platform/Path.h"
#include "platform/posix/FolderListings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace platform {

// The content goes to a neighbouring ".new" file, which is synced and then renamed over the
// target. Until the rename the target keeps its old content. A failed write, sync or rename
// removes the new file and throws.
void WriteOwnerOnlyFile(std::string_view path, std::string_view content) {
    const std::string target = HostPath(path);
    const std::string temporary = target + ".new";
    // Made before the open, since it must see the folder before either name changes.
    posix::FolderChange change({temporary, target});
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error("cannot create " + temporary + ": " + std::strerror(errno));
    }
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Read first, because close and unlink may overwrite errno.
            const std::string reason = std::strerror(errno);
            close(fd);
            unlink(temporary.c_str());
            throw std::runtime_error("cannot write " + temporary + ": " + reason);
        }
        // write may take less than asked: of 10000 bytes with 4096 taken, the next round offers
        // the remaining 5904.
        written += static_cast<std::size_t>(n);
    }
    const bool synced = fsync(fd) == 0;
    close(fd);
    if (!synced || std::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + target + ": " + reason);
    }
}

} // namespace platform
