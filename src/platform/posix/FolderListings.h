// FolderListings.h - the notes by which this process's own changes keep current the
// folder listings that case-blind path look-ups keep (FindHostEntryNoCase), so that
// finding a name without regard to case does not read a whole folder per file.
//
// A listing is trusted only while the folder's identity and its modification and
// change times are those it had when it was read, or when this process last changed
// it: any change another process makes moves them, and the folder is read again. The
// file systems here mark a time that has been looked at, so that the next change gets
// a distinct one (Linux 6.13 and later: ext4, xfs, btrfs, tmpfs); on a file system
// with a coarse clock that does not, a change by another process within the same
// clock tick as the last one goes unseen until the folder changes again, and so does
// one that falls between the two looks a FolderChange takes around its own change.
#pragma once

#include <string>
#include <vector>

namespace platform::posix {

// A change this process makes to entries of one folder (made, removed, renamed): made
// before the change, Done after it has succeeded or failed. A listing that was current
// right before the change learns the entries' presence after it; any other is read
// again at its next use. Nothing is looked at for a folder nobody listed.
class FolderChange {
public:
    // The entries at host paths `paths` (of one folder or several) are about to change.
    explicit FolderChange(std::vector<std::string> paths);
    ~FolderChange();
    FolderChange(const FolderChange&) = delete;
    FolderChange& operator=(const FolderChange&) = delete;

private:
    struct Watched {
        std::string folder;
        bool current; // the listing matched the folder right before the change
    };
    std::vector<std::string> m_paths;
    std::vector<Watched> m_folders;
};

// The listings of `hostFolder`, of the folders below it and of its parent are read
// again at their next use: a folder made, or a folder removed with all it held.
void ForgetFolderListings(const std::string& hostFolder);

} // namespace platform::posix
