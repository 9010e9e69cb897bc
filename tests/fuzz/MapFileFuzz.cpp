// MapFileFuzz.cpp - libFuzzer target for the reader of a project's mapping file, the
// mapping file's form the library and the host read it with: any bytes either read
// as records, which then write and read back as the same, or are refused with a
// CArchiveException.
#include "mapping/ArchiveString.h"
#include "mapping/MapParam.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// What the mapping file's reader does with a file's content.
CMapList Parsed(const char* name, std::vector<std::uint8_t> content) {
    CArchive ar(name, std::move(content));
    CMapList records;
    SerializeMapList(ar, records);
    ar.ExpectEnd();
    return records;
}

std::vector<std::uint8_t> Stored(CMapList& records) {
    CArchive ar("fuzz.map");
    SerializeMapList(ar, records);
    return ar.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        CMapList records = Parsed("fuzz.map", {data, data + size});
        // A length prefix may come in a longer form than the writer's: the records,
        // not the bytes, must survive the way back.
        const std::vector<std::uint8_t> written = Stored(records);
        CMapList again = Parsed("written.map", written);
        if (Stored(again) != written) {
            std::abort();
        }
    } catch (const CArchiveException&) {
        // Refused, as a file not in the form must be.
    }
    return 0;
}
