// MapFileLocks.h - the lock protocol of a project's mapping file: the sharing locks
// between the clients that read and write it, the lock file of a changer, and the
// retry question a client asks when another holds the map.
#pragma once

#include "mapping/MapSharing.h"
#include "platform/File.h"
#include "platform/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace mapfile {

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

// The lock file exists while a changer holds the map. Creating replaces it by one that
// names this client (LockFileForm.h).
bool CreateLockFile(const std::string& lockPath);
void RemoveLockFile(const std::string& lockPath);

// When the lock file names a process of this computer that no longer runs, the user is
// told so, with the file and the holder, and asked whether to take the lock over
// (Yes/No, No the default: an unanswered box takes nothing over). True when the lock
// file was removed for that; false when it stays. The removal is made under the
// exclusive sharing lock of the map at `mapPath`, under which every lock file is made.
bool OfferToTakeOverAbandonedLock(const std::string& mapPath, const std::string& lockPath,
                                  const std::string& title);

} // namespace mapfile
