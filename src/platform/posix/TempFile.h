// TempFile.h - a new file written beside its target and put in the target's place only
// when it is complete, so that no one ever sees a part of it.
#pragma once

#include "platform/posix/Descriptor.h"

#include <string>
#include <string_view>

namespace platform::posix {

class TempFile {
public:
    // Creates a uniquely named file in the folder of the host path `target`, with the
    // permissions of the target when it exists. `fileName` names the target in errors.
    TempFile(std::string target, std::string_view fileName);
    ~TempFile(); // removes the file unless it was committed
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void Write(const void* data, std::size_t size);
    int Fd() const noexcept { return m_fd.Get(); }
    // Syncs the content, puts it in the target's place and syncs the folder (inside a
    // SyncBatch, leaves the folder's sync to the batch, and without `replace` the
    // content's too). With
    // `replace` false an existing target stays and the commit fails.
    void Commit(bool replace);

private:
    std::string m_target;
    std::string m_fileName;
    std::string m_temp;
    Descriptor m_fd;
};

} // namespace platform::posix
