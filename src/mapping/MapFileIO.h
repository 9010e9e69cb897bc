// MapFileIO.h - the mapping file's records from its bytes, and the records written
// back as the whole file.
#pragma once

#include "mapping/MapParam.h"
#include "platform/File.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mapfile {

// The records of a mapping file's content. Throws CArchiveException (naming
// `mapPath`) when the content ends early, has a length prefix no writer makes, or
// goes on after its last record.
CMapList ParseMapFile(const std::string& mapPath, std::vector<std::uint8_t> content);

enum class StoreResult { stored, tooManyRecords, failed };

// Replaces the mapping file with the records: the new content is written beside it
// and renamed over it, so that readers see the old map or the new one. A list the
// file's 16-bit count cannot express is refused and the file left as it was. The
// caller holds the exclusive sharing lock.
StoreResult StoreMapFile(const std::string& mapPath, CMapList& records);

// The mapping file opened to be replaced, for writers that do not ask: its exclusive
// sharing lock is held and the new file made beside it, so that a map that cannot be
// written is known before anything is written. Throws CFileException when another
// client holds the map or the file cannot be written.
class MapFileTarget {
public:
    explicit MapFileTarget(const std::string& mapPath);
    // Writes the records as the whole file, as StoreMapFile does.
    StoreResult Store(CMapList& records);

private:
    std::string m_mapPath;
    platform::File m_sharing;
    platform::FileReplacement m_replacement;
};

// Opens the target and stores the records; failed when the target cannot be opened.
StoreResult LockAndStoreMapFile(const std::string& mapPath, CMapList& records);

} // namespace mapfile
