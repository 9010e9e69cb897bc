// MapFileIO.cpp - the mapping file's records from its bytes, and back.
#include "mapping/MapFileIO.h"

#include "mapping/ArchiveString.h"
#include "mapping/MapFileContent.h"
#include "mapping/MapFileLocks.h"
#include "platform/File.h"

namespace mapfile {

// Turns the bytes of a mapping file into a record list and writes a list back as the whole file.
// Reading goes through MapFileContent, which checks all the bytes before the first record is made.
// Both ways of storing end in WriteRecords; they differ in who holds the sharing lock, the caller
// or MapFileTarget.
CMapList ParseMapFile(const std::string& mapPath, std::vector<std::uint8_t> content) {
    return MapFileContent(mapPath, std::move(content)).Records();
}

namespace {

StoreResult WriteRecords(const std::string& mapPath, CMapList& records,
                         platform::FileReplacement& target) {
    if (records.size() > kMaxMapRecords) {
        return StoreResult::tooManyRecords;
    }
    // The list is serialized in memory first, so an exception here leaves before `target` has
    // received a byte.
    CArchive ar(mapPath);
    SerializeMapList(ar, records);
    try {
        target.Write(ar.Bytes().data(), ar.Bytes().size());
        target.Commit();
    } catch (const CFileException&) {
        return StoreResult::failed;
    }
    return StoreResult::stored;
}

} // namespace

StoreResult StoreMapFile(const std::string& mapPath, CMapList& records) {
    try {
        platform::FileReplacement target(mapPath);
        return WriteRecords(mapPath, records, target);
    } catch (const CFileException&) {
        return StoreResult::failed;
    }
}

// Member order matters: the lock is taken before the new file is made and, as destruction runs in
// reverse, released after m_replacement is gone. ReadAgainMapFile counts on this when it removes
// leftover temporary files.
MapFileTarget::MapFileTarget(const std::string& mapPath)
    : m_mapPath(mapPath), m_sharing(LockMapSharing(mapPath, platform::FileShare::exclusive)),
      m_replacement(mapPath) {}

StoreResult MapFileTarget::Store(CMapList& records) {
    return WriteRecords(m_mapPath, records, m_replacement);
}

StoreResult LockAndStoreMapFile(const std::string& mapPath, CMapList& records) {
    try {
        MapFileTarget target(mapPath);
        return target.Store(records);
    } catch (const CFileException&) {
        return StoreResult::failed;
    }
}

} // namespace mapfile
