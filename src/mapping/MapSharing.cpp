// MapSharing.cpp - the mapping file's sharing locks and its writers' leftovers.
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
#include "mapping/MapSharing.h"

namespace mapfile {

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

std::vector<std::string> LeftoverTemporaryFiles(const std::string& mapPath) {
    const std::size_t separator = mapPath.find_last_of("\\/");
    const std::string folder =
        separator == std::string::npos ? std::string(".") : mapPath.substr(0, separator);
    std::vector<std::string> paths;
    for (const std::string& name : platform::FindFiles(mapPath + ".~*")) {
        paths.push_back(folder + "\\" + name);
    }
    return paths;
}

void RemoveLeftoverTemporaryFiles(const std::string& mapPath) {
    for (const std::string& leftover : LeftoverTemporaryFiles(mapPath)) {
        platform::DeleteFile(leftover);
    }
}

} // namespace mapfile
