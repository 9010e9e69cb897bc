// SyncBatch.h - whole-file writes that wait for the disk together instead of one by one.
#pragma once

namespace platform {

// Whole-file writes that wait for the disk together. While a batch lives on a thread,
// a file that thread writes whole (ReplaceFileContent, FileReplacement, CopyFile, profile
// files) is put in its place as always, so that no reader sees a part of it, but the
// sync of its folder waits for Sync, and so does the sync of the content of a copy
// that takes a free name (CopyFile that fails if the target exists). Sync then syncs
// each such copy and folder once, or, on a file system where the batch wrote more than
// a few, that whole file system once. Every other file still has its content synced
// before it takes the old one's place, so a crash leaves the old or the new content; a
// copy may be left empty by a crash before Sync, so a caller declares its work done
// (writes what says so) only after Sync. A batch made while another lives joins it;
// the last one's end syncs what is left, ignoring failures. On Windows files are
// written as they always are, and the batch changes nothing.
class SyncBatch {
public:
    SyncBatch();
    ~SyncBatch();
    SyncBatch(const SyncBatch&) = delete;
    SyncBatch& operator=(const SyncBatch&) = delete;

    void Sync(); // throws CFileException, once every pending file has been tried
};

} // namespace platform
