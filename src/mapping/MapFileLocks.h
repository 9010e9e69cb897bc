// MapFileLocks.h - the lock protocol of a project's mapping file: the sharing locks
// between the clients that read and write it, the lock file of a changer, and the
// retry question a client asks when another holds the map.
#pragma once

#include "platform/File.h"
#include "platform/WinTypes.h"

#include <optional>
#include <string>

namespace mapfile {

// The file whose byte-range locks stand for the mapping file's sharing modes.
std::string SharingFileName(const std::string& mapPath);

// Takes the sharing lock of the mapping file: exclusive (a changer's read, every
// write) or deny-write (a reader's read). Throws CFileException: with the cause
// sharingViolation while another client's lock forbids it; with accessDenied, naming
// the mapping file, when an exclusive lock is asked for a map this user may not
// change, or naming the companion file when that cannot be opened. The lock lasts
// as long as the returned file.
platform::File LockMapSharing(const std::string& mapPath, platform::FileShare share);

// A reader's deny-write lock; nothing when this user may not open the companion
// file (a folder the user may only read, where it was never made): the map is
// replaced only whole by a rename, so reading it without the lock still gives a
// whole map. Throws as LockMapSharing for every other failure.
std::optional<platform::File> LockMapForReading(const std::string& mapPath);

// The retry question of one wait for the map: the text of `messageId` (with the
// mapping file path in place of its "%s") followed by "Do you want to retry?",
// Yes/No with the question icon, no owner; the default answer is Yes. A run without
// a person (scripted answers used up, no terminal input left, a standing Yes) gets
// no answer chosen for this question, and would be asked for ever while another
// client holds the map; so an unanswered question waits `pause` milliseconds before
// the next try, and after kUnattendedRetries of them in a row counts as answered
// No: the lock protocol's own failure follows.
class RetryQuestion {
public:
    static constexpr int kUnattendedRetries = 5;

    RetryQuestion(std::string title, UINT messageId, std::string mapPath, DWORD pause);
    // True when the client is to try again.
    bool Ask();

private:
    std::string m_title;
    UINT m_messageId;
    std::string m_mapPath;
    DWORD m_pause;
    int m_unanswered = 0;
};

// A failure to open the map or its companion file that is not another client's
// lock: shown with the file's name. False for a sharing violation, which is a
// question of waiting, not an error.
bool ReportFileError(const CFileException& error);

// The lock file exists while a changer holds the map. Creating truncates it.
bool CreateLockFile(const std::string& lockPath);
void RemoveLockFile(const std::string& lockPath);

} // namespace mapfile
