// MapFileIO.cpp - the mapping file's records from its bytes, and back.
#include "mapping/MapFileIO.h"

#include "mapping/ArchiveString.h"
#include "mapping/MapFileLocks.h"
#include "platform/File.h"

namespace mapfile {

CMapList ParseMapFile(const std::string& mapPath, std::vector<std::uint8_t> content) {
    CArchive ar(mapPath, std::move(content));
    CMapList records;
    SerializeMapList(ar, records);
    ar.ExpectEnd();
    return records;
}

StoreResult StoreMapFile(const std::string& mapPath, CMapList& records) {
    if (records.size() > kMaxMapRecords) {
        return StoreResult::tooManyRecords;
    }
    CArchive ar(mapPath);
    SerializeMapList(ar, records);
    try {
        platform::ReplaceFileContent(mapPath, ar.Bytes().data(), ar.Bytes().size());
    } catch (const CFileException&) {
        return StoreResult::failed;
    }
    return StoreResult::stored;
}

StoreResult LockAndStoreMapFile(const std::string& mapPath, CMapList& records) {
    try {
        platform::File sharing = LockMapSharing(mapPath, platform::FileShare::exclusive);
        return StoreMapFile(mapPath, records);
    } catch (const CFileException&) {
        return StoreResult::failed;
    }
}

} // namespace mapfile
