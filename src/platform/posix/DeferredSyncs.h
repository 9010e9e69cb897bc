// DeferredSyncs.h - how a whole-file write of this process waits for the disk: at once,
// or, while a SyncBatch lives, together with the batch's other files.
#pragma once

#include <string>

namespace platform::posix {

// Takes the file open at `fd`, written whole into `hostFolder`, into the living batch,
// which syncs its folder later, and its content too unless `contentSynced`; false,
// taking nothing, when no batch lives (or the file cannot be taken: it is then synced
// at once, as without a batch).
bool DeferSync(int fd, const std::string& hostFolder, bool contentSynced);

// Syncs a folder, so that its entries last a crash; 0 or the errno value.
int SyncFolder(const std::string& hostFolder);

// The folder part of a host path ("." for a bare name).
std::string HostFolderOf(const std::string& hostPath);

} // namespace platform::posix
