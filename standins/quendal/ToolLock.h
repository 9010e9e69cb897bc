// ToolLock.h - the tool's temporary project lock.
//
// One holder per project at a time, across processes and computers: the holder
// keeps the lock file <project>\quendal.lck open exclusively (a lock the operating
// system drops when the holder's process ends, however it ends) and writes who it
// is into <project>\quendal.usr, which a refused user reads to learn the holder.
#pragma once

#include "platform/File.h"

#include <optional>
#include <string>

namespace quendal {

class ToolLock {
public:
    // Takes the lock of the project folder; false, with the holder in `holder`,
    // when another holds it; QuendalFailure writeFailed when the lock file cannot
    // be made.
    bool Acquire(const std::string& projectDir, std::string& holder);
    void Release();
    bool Held() const noexcept { return m_file.has_value(); }

private:
    std::optional<platform::File> m_file;
};

// Who the process's user is, for the holder file.
std::string CurrentUserName();

} // namespace quendal
