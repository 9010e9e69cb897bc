// MapFileLocks.cpp - the mapping file's sharing locks, lock file and retry question.
//
// Why the sharing locks sit on a companion file. The mapping file is never written
// in place: the new map is written beside it and renamed over it, so that a crash or
// a full disk leaves the old map or the new one, never a part. A rename puts a new
// file (inode) at the path, and byte-range locks belong to a file, not to a path: a
// lock taken on the map would stay with the old file, and a client that had opened
// the path just before the rename would lock and read a map that is no longer the
// project's. The race check of a changer depends on exactly that lock (the loser of
// two changers must find the winner's lock file, not a stale map), so the locks that
// stand for the sharing modes are taken on "P.map.shr" beside the map instead. That
// file is created once and never replaced or removed by this library, so every
// client that opens it meets the same file and the same locks, between processes and
// over a network file system: exclusive (a write lock on the whole file) for a
// changer's read and for every write, deny-write (a read lock) for a reader's read.
// The map itself is read whole while the lock is held and written only by the
// rename, so no client ever sees a part of it.
//
// The companion file holds no data, only the locks of every client, so it is open
// to every user who can reach the folder; what a user may do with the map is what
// the map's own permissions say: an exclusive lock is for a user who may change the
// map, a deny-write lock for one who may read it. A permission error is reported as
// one, with the file's name, and never taken for another client's lock.
//
// The lock file "P.lck" keeps its meaning: it exists while a changer holds the map.
#include "mapping/MapFileLocks.h"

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

std::string SharingFileName(const std::string& mapPath) {
    return mapPath + ".shr";
}

platform::File LockMapSharing(const std::string& mapPath, platform::FileShare share) {
    const bool exclusive = share == platform::FileShare::exclusive;
    if (exclusive && platform::FileExists(mapPath) && !platform::FileIsWritable(mapPath)) {
        throw CFileException(FileCause::accessDenied, mapPath);
    }
    // A write lock needs a file open for writing, a read lock one open for reading.
    const std::string sharingFile = SharingFileName(mapPath);
    platform::File sharing(sharingFile,
                           exclusive ? platform::FileAccess::readWrite : platform::FileAccess::read,
                           share, platform::FileCreation::openAlways);
    platform::OpenFileToAllUsers(sharingFile);
    return sharing;
}

std::optional<platform::File> LockMapForReading(const std::string& mapPath) {
    try {
        return LockMapSharing(mapPath, platform::FileShare::denyWrite);
    } catch (const CFileException& e) {
        if (e.Cause() != FileCause::accessDenied) {
            throw;
        }
        return std::nullopt;
    }
}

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

} // namespace mapfile
