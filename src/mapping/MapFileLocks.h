// MapFileLocks.h - the lock protocol of a project's mapping file: the sharing locks
// between the clients that read and write it, the lock file of a changer, and the
// retry question a client asks when another holds the map.
#pragma once

#include "platform/File.h"
#include "platform/WinTypes.h"

#include <string>

namespace mapfile {

// The file whose byte-range locks stand for the mapping file's sharing modes.
std::string SharingFileName(const std::string& mapPath);

// Takes the sharing lock of the mapping file: exclusive (a changer's read, every
// write) or deny-write (a reader's read). Throws CFileException, with the cause
// sharingViolation while another client's lock forbids it. The lock lasts as long as
// the returned file.
platform::File LockMapSharing(const std::string& mapPath, platform::FileShare share);

// Asks whether to try again: the text of `messageId` (with the mapping file path in
// place of its "%s") followed by the retry question, Yes/No with the question icon,
// no owner. True when the answer is Yes.
bool AskRetry(const std::string& title, UINT messageId, const std::string& mapPath);

// The lock file exists while a changer holds the map. Creating truncates it.
bool CreateLockFile(const std::string& lockPath);
void RemoveLockFile(const std::string& lockPath);

} // namespace mapfile
