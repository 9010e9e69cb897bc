// MapTextFuzz.cpp - libFuzzer target for the reader of the map text form: any bytes
// either load as records, which store and load back as the same text, or are
// refused with a CArchiveException.
#include "mapping/ArchiveString.h"
#include "mapping/VRNIMapping.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<std::uint8_t> StoredText(CVRNIMapping& mapping) {
    CArchive ar("fuzz.txt");
    mapping.SerializeText(ar);
    return ar.Bytes();
}

void LoadText(CVRNIMapping& mapping, std::vector<std::uint8_t> bytes) {
    mapping.m_ConvertList.clear();
    CArchive ar("fuzz.txt", std::move(bytes));
    mapping.SerializeText(ar);
    ar.ExpectEnd();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CVRNIMapping mapping;
    try {
        LoadText(mapping, {data, data + size});
        // Numbers come back in their plain decimal form and the separators as
        // "\r\n": the text written from the records must load as the same records.
        const std::vector<std::uint8_t> written = StoredText(mapping);
        LoadText(mapping, written);
        if (StoredText(mapping) != written) {
            std::abort();
        }
        if (mapping.m_ConvertList.size() <= kMaxMapRecords) {
            CArchive binary("fuzz.map");
            SerializeMapList(binary, mapping.m_ConvertList);
        }
    } catch (const CArchiveException&) {
        // Refused, as a file not in the form must be.
    }
    mapping.m_ConvertList.clear();
    return 0;
}
