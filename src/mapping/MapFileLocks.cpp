// MapFileLocks.cpp - the mapping file's lock file and retry question.
//
// The lock file "P.lck" keeps its meaning: it exists while a changer holds the map. It
// names its holder, so that a lock that a killed client left can be told from one that
// is held, and taken over by a person who is told whose it was.
#include "mapping/MapFileLocks.h"

#include "mapping/LockFileForm.h"
#include "mapping/MapSharing.h"

#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/Environment.h"
#include "platform/MessageBox.h"

namespace mapfile {

namespace {

// The message texts of this protocol take the mapping file path for their "%s".
std::string WithPath(std::string text, const std::string& path) {
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, path);
    }
    return text;
}

} // namespace

RetryQuestion::RetryQuestion(std::string title, UINT messageId, std::string mapPath, DWORD pause)
    : m_title(std::move(title)), m_messageId(messageId), m_mapPath(std::move(mapPath)),
      m_pause(pause) {}

bool RetryQuestion::Ask() {
    std::string reason;
    std::string question;
    GLoadString(m_messageId, reason);
    GLoadString(IDM_RETRY_QUESTION, question);
    const std::string text = WithPath(reason, m_mapPath) + question;
    const int answer =
        MessageBoxA(nullptr, text.c_str(), m_title.c_str(), MB_YESNO | MB_ICONQUESTION);
    // A person's answer counts as it is. A question nobody answered took an answer
    // that was not chosen for it (the safe No, or a standing Yes): another client's
    // hold is usually short, so it is asked again after a pause, a bounded number of
    // times, and then counts as No.
    if (!platform::LastBoxUnanswered()) {
        m_unanswered = 0;
        return answer == IDYES;
    }
    if (++m_unanswered > kUnattendedRetries) {
        return false;
    }
    Sleep(m_pause);
    return true;
}

bool ReportFileError(const CFileException& error) {
    switch (error.Cause()) {
    case FileCause::sharingViolation:
        return false;
    case FileCause::accessDenied:
        GErrorMessage(IDM_FILE_ACCESS_DENIED, MB_OK, error.FileName().c_str());
        return true;
    default:
        GErrorMessage(IDM_FILE_NOT_OPENED, MB_OK, error.FileName().c_str());
        return true;
    }
}

bool CreateLockFile(const std::string& lockPath) {
    try {
        platform::File lockFile(lockPath, platform::FileAccess::write,
                                platform::FileShare::denyNone,
                                platform::FileCreation::createAlways);
        // The holder's name is a help, not the lock: on a full disk the lock file
        // stays without it, as other clients make it.
        try {
            const std::string holder = LockFileText(ThisClient());
            lockFile.Write(holder.data(), holder.size());
        } catch (const CFileException&) {
        }
        lockFile.Close();
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

void RemoveLockFile(const std::string& lockPath) {
    if (platform::FileExists(lockPath)) {
        platform::DeleteFile(lockPath);
    }
}

bool OfferToTakeOverAbandonedLock(const std::string& mapPath, const std::string& lockPath,
                                  const std::string& title) {
    const std::optional<LockHolder> holder = AbandonedLockHolder(lockPath);
    if (!holder) {
        return false;
    }
    const std::string text = GFormatMessage(IDM_LOCK_HOLDER_GONE, lockPath.c_str(),
                                            holder->process.id, holder->computer.c_str());
    if (MessageBoxA(nullptr, text.c_str(), title.c_str(),
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES ||
        platform::LastBoxUnanswered()) {
        return false;
    }
    // Every lock file is made under the map's exclusive sharing lock: while this client
    // holds it, no other can take the abandoned lock over and make its own between the
    // second look below and the removal. Another holder of the sharing lock now, or a
    // map this user may not change: nothing is taken over.
    try {
        const platform::File sharing = LockMapSharing(mapPath, platform::FileShare::exclusive);
        // Read again: another client may have taken the lock over and holds it now.
        if (!(AbandonedLockHolder(lockPath) == holder)) {
            return false;
        }
        RemoveLockFile(lockPath);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

} // namespace mapfile
