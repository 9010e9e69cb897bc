// MapFileIO.h - the mapping file's records from its bytes, and the records written
// back as the whole file.
#pragma once

#include "mapping/MapParam.h"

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

// The same for writers that do not ask: takes the exclusive sharing lock first and
// fails when another client holds the map.
StoreResult LockAndStoreMapFile(const std::string& mapPath, CMapList& records);

} // namespace mapfile
