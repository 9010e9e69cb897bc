// LockFileForm.h - what a project's lock file says of the client that holds the map.
//
// This library writes its computer, process id and the process's start time into the
// lock file it creates, one "key=value" line each:
//
//   computer=PC17
//   process=4711
//   started=123456789
//
// Clients that create the lock file empty stay understood: an empty file, or one not
// wholly in this form (all three lines, each ended), names no holder, and its lock is
// never taken over. A lock may be taken
// over only when its file names a process of this computer that provably no longer
// runs; a process of another computer cannot be asked.
#pragma once

#include "platform/Process.h"

#include <optional>
#include <string>
#include <string_view>

namespace mapfile {

struct LockHolder {
    std::string computer;
    platform::ProcessIdentity process;
};
bool operator==(const LockHolder& a, const LockHolder& b);

// This client.
LockHolder ThisClient();
// The text of a lock file that names `holder`.
std::string LockFileText(const LockHolder& holder);
// The holder a lock file's text names; nothing when it names none.
std::optional<LockHolder> ParseLockFile(std::string_view text);

// The holder the lock file at `lockPath` names; nothing when there is no such file or
// it names none.
std::optional<LockHolder> LockFileHolder(const std::string& lockPath);
// The holder named by the lock file at `lockPath` when it is a process of this
// computer that no longer runs; nothing when there is no such file, when it names no
// holder, or when its holder runs, belongs to another computer or cannot be asked.
std::optional<LockHolder> AbandonedLockHolder(const std::string& lockPath);

} // namespace mapfile
