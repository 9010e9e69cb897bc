// MapFileContent.cpp - checking a mapping file's content, and its records as a list.
#include "mapping/MapFileContent.h"

#include <cstddef>
#include <memory>

namespace {

// Where the record at `at` ends when all of it is within `bytes` and each of its four
// strings has a one-byte length prefix, as nearly every record has; 0 for any other
// record, which the archive then reads with all its checks.
std::size_t PlainRecordEnd(std::span<const std::uint8_t> bytes, std::size_t at) {
    constexpr std::ptrdiff_t kNumbersSize = 12;
    constexpr std::uint8_t kWidePrefix = 0xFF; // a longer length follows
    // The most a record with one-byte prefixes can take: far enough from the end, no
    // field of it can pass the end, and only the prefixes are looked at.
    constexpr std::ptrdiff_t kLongestPlainRecord = kNumbersSize + 4 * (1 + kWidePrefix - 1);
    const std::uint8_t* const end = bytes.data() + bytes.size();
    const std::uint8_t* field = bytes.data() + at;
    const bool farFromEnd = end - field >= kLongestPlainRecord;
    if (end - field < kNumbersSize) {
        return 0;
    }
    field += kNumbersSize;
    // Each string in turn: its prefix, then its characters, all before the end.
    const auto skipString = [&] {
        if ((!farFromEnd && (field == end || *field >= end - field)) || *field == kWidePrefix) {
            return false;
        }
        field += 1 + *field;
        return true;
    };
    if (!skipString() || !skipString() || !skipString() || !skipString()) {
        return 0;
    }
    return static_cast<std::size_t>(field - bytes.data());
}

MapFileContent::Numbers NumbersOfRecord(const std::uint8_t* record) {
    const auto number = [&](std::size_t offset) {
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(*platform::ReadLittleEndian({record + offset, 4}, 0, 4)));
    };
    return {number(0), number(4), number(8)};
}

} // namespace

// One pass checks the records and notes where each starts and its numbers. A record
// the plain reading does not take whole is read by the archive, which refuses what is
// not in the form as it would anywhere.
MapFileContent::MapFileContent(std::string mapPath, std::vector<std::uint8_t> bytes)
    : m_strMapPath(std::move(mapPath)), m_bytes(std::move(bytes)) {
    const std::span<const std::uint8_t> content(m_bytes);
    CArchive ar(m_strMapPath, content);
    std::uint16_t count = 0;
    ar >> count;
    m_offsets.reserve(count);
    m_numbers.reserve(count);
    std::size_t at = ar.Position();
    for (std::uint16_t i = 0; i < count; ++i) {
        std::size_t end = PlainRecordEnd(content, at);
        if (end == 0) {
            CArchive record(m_strMapPath, content.subspan(at));
            MapRecordView().Load(record);
            end = at + record.Position();
        }
        m_offsets.push_back(at);
        m_numbers.push_back(NumbersOfRecord(content.data() + at)); // checked: 12 bytes there
        at = end;
    }
    if (at != content.size()) {
        throw CArchiveException(CArchiveException::trailingData, m_strMapPath);
    }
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
