// MapFileContent.cpp - checking a mapping file's content, and its records as a list.
#include "mapping/MapFileContent.h"

#include <memory>

MapFileContent::MapFileContent(std::string mapPath, std::vector<std::uint8_t> bytes)
    : m_strMapPath(std::move(mapPath)), m_bytes(std::move(bytes)) {
    CArchive ar(m_strMapPath, std::span<const std::uint8_t>(m_bytes));
    // The count, read again by the archive, which checks it.
    m_offsets.reserve(platform::ReadLittleEndian(m_bytes, 0, 2).value_or(0));
    Read(ar, [&](const MapRecordView&, std::size_t offset) {
        m_offsets.push_back(offset);
        return true;
    });
    ar.ExpectEnd();
}

MapRecordView MapFileContent::RecordAt(std::size_t position) const {
    CArchive ar(m_strMapPath, std::span<const std::uint8_t>(m_bytes).subspan(m_offsets[position]));
    MapRecordView record;
    record.Load(ar);
    return record;
}

CMapList MapFileContent::Records() const {
    CMapList records;
    ForEachRecord([&](const MapRecordView& record) {
        records.push_back(std::make_unique<CMapParam>(CMapParam::From(record)));
        return true;
    });
    return records;
}
