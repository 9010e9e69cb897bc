// MapSharing.h - the sharing locks between the clients that read and write a
// project's mapping file, and the temporary files writers leave beside it when they
// are killed. Needs nothing but the platform, so that the host simulator's project
// check takes the same locks as the library.
#pragma once

#include "platform/File.h"

#include <optional>
#include <string>
#include <vector>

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

// The temporary files beside the map ("P.map.~…") that writers killed before their
// rename left. A writer makes its temporary file only while it holds the exclusive
// sharing lock, so a caller that holds that lock finds none of a live writer.
std::vector<std::string> LeftoverTemporaryFiles(const std::string& mapPath);
// Removes them; call only while holding the exclusive sharing lock.
void RemoveLeftoverTemporaryFiles(const std::string& mapPath);

} // namespace mapfile
