// ToolLock.cpp - the tool's temporary project lock.
#include "ToolLock.h"

#include "QuendalFailure.h"

#include "platform/Environment.h"

namespace quendal {
namespace {

// Guards a project by an exclusively open lock file, and tells a refused user who has it through a
// separate note. Acquire opens the lock first and writes the note second, so only the holder
// writes it; a refused caller reads the note's first line instead. The open handle in m_file is
// the whole lock state.
std::string HolderFile(const std::string& projectDir) {
    return projectDir + "\\quendal.usr";
}

std::string HolderOf(const std::string& projectDir) {
    try {
        const std::vector<std::uint8_t> bytes = platform::ReadWholeFile(HolderFile(projectDir));
        std::string holder(bytes.begin(), bytes.end());
        holder = holder.substr(0, holder.find('\n'));
        return holder.empty() ? "another user" : holder;
    } catch (const CFileException&) {
        return "another user";
    }
}

} // namespace

std::string CurrentUserName() {
    for (const char* variable : {"USERNAME", "USER", "LOGNAME"}) {
        if (auto user = platform::Environment(variable); user && !user->empty()) {
            return *user;
        }
    }
    return "unknown user";
}

bool ToolLock::Acquire(const std::string& projectDir, std::string& holder) {
    if (m_file) {
        return true;
    }
    try {
        // Opening an existing file is allowed because the open handle, not the file's presence, is
        // the lock; a leftover file blocks nobody.
        m_file.emplace(projectDir + "\\quendal.lck", platform::FileAccess::readWrite,
                       platform::FileShare::exclusive, platform::FileCreation::openAlways);
    } catch (const CFileException& e) {
        if (e.Cause() != FileCause::sharingViolation) {
            throw QuendalFailure(writeFailed, "the lock file " + e.FileName() + " cannot be made");
        }
        holder = HolderOf(projectDir);
        return false;
    }
    const std::string who = CurrentUserName() + " since " + platform::LocalTimeText() + "\n";
    try {
        platform::ReplaceFileContent(HolderFile(projectDir), who.data(), who.size());
    } catch (const CFileException&) {
        // The lock holds without the note; a refused user then reads "another user".
    }
    return true;
}

void ToolLock::Release() {
    // Closing the handle drops the lock. The note stays behind, as it is read only after a
    // refusal.
    m_file.reset();
}

} // namespace quendal
