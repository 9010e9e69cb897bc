// MapFileFuzz.cpp - libFuzzer target for the reader of a project's mapping file, the
// mapping file's form the library and the host read it with: any bytes either read
// as records, which then write and read back as the same, or are refused with a
// CArchiveException. The library's content reader, which reads records where they
// stand, accepts and refuses the same bytes and shows the same records.
#include "mapping/ArchiveString.h"
#include "mapping/MapFileContent.h"
#include "mapping/MapParam.h"

#include <optional>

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

bool SameRecord(const CMapParam& record, const MapRecordView& view) {
    return record.m_lAspTypeId == view.m_lAspTypeId && record.m_lAspTypeNo == view.m_lAspTypeNo &&
           record.m_lAspInstId == view.m_lAspInstId && record.m_strName == view.m_strName &&
           record.m_strNodeName == view.m_strNodeName &&
           record.m_strPCProgItem == view.m_strPCProgItem &&
           record.m_strInstanceName == view.m_strInstanceName;
}

// The content reader over the same bytes: refused as the archive refuses them, for
// the same cause, or the same records in place, by position and in a walk, and as the
// list made of them.
void ExpectSameContent(std::vector<std::uint8_t> bytes, const std::optional<CMapList>& records,
                       std::optional<CArchiveException::Cause> refusal) {
    std::optional<MapFileContent> content;
    try {
        content.emplace("fuzz.map", std::move(bytes));
    } catch (const CArchiveException& e) {
        if (e.GetCause() != refusal) {
            std::abort();
        }
    }
    if (content.has_value() != records.has_value()) {
        std::abort();
    }
    if (!records) {
        return;
    }
    if (content->Count() != records->size() || content->Records().size() != records->size()) {
        std::abort();
    }
    std::size_t at = 0;
    content->ForEachRecord([&](const MapRecordView& view) {
        auto it = std::next(records->begin(), static_cast<long>(at));
        const MapFileContent::Numbers numbers = content->NumbersAt(at);
        if (!SameRecord(**it, view) || !SameRecord(**it, content->RecordAt(at)) ||
            numbers.typeId != view.m_lAspTypeId || numbers.typeNo != view.m_lAspTypeNo ||
            numbers.instId != view.m_lAspInstId) {
            std::abort();
        }
        ++at;
        return true;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<CMapList> read;
    std::optional<CArchiveException::Cause> refusal;
    try {
        read = Parsed("fuzz.map", {data, data + size});
    } catch (const CArchiveException& e) {
        refusal = e.GetCause();
    }
    ExpectSameContent({data, data + size}, read, refusal);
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
