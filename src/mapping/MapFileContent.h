// MapFileContent.h - a mapping file's content, checked to be in the form, whose
// records are read where they stand: a look-up that meets a few of them, or walks
// them once, costs no record list.
#pragma once

#include "mapping/ArchiveString.h"
#include "mapping/MapParam.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class MapFileContent {
public:
    // The content of the mapping file `mapPath`. Throws CArchiveException (naming
    // `mapPath`) when the content ends early, has a length prefix no writer makes, or
    // goes on after its last record.
    MapFileContent(std::string mapPath, std::vector<std::uint8_t> bytes);

    std::size_t Count() const { return m_offsets.size(); }

    // The numbers of the record at `position` (below Count()), read without its strings.
    struct Numbers {
        std::int32_t typeId;
        std::int32_t typeNo;
        std::int32_t instId;
    };
    Numbers NumbersAt(std::size_t position) const {
        // Checked: a whole record, its numbers first, starts at each offset.
        const auto numbers =
            std::span<const std::uint8_t>(m_bytes).subspan(m_offsets[position]).first<12>();
        const auto number = [&](std::size_t offset) {
            return static_cast<std::int32_t>(
                static_cast<std::uint32_t>(*platform::ReadLittleEndian(numbers, offset, 4)));
        };
        return {number(0), number(4), number(8)};
    }
    // The whole record at `position`.
    MapRecordView RecordAt(std::size_t position) const;

    // Shows the records to `visit` in file order, until it returns false. A view is
    // valid as long as the content.
    template <typename Visit> void ForEachRecord(Visit visit) const {
        CArchive ar(m_strMapPath, std::span<const std::uint8_t>(m_bytes));
        Read(ar, [&](const MapRecordView& record, std::size_t) { return visit(record); });
    }

    // The records as the list the mapping object keeps.
    CMapList Records() const;

private:
    // Reads the count and then the records until `visit(record, offset)` returns false.
    template <typename Visit> static void Read(CArchive& ar, Visit visit) {
        std::uint16_t count = 0;
        ar >> count;
        MapRecordView record;
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::size_t offset = ar.Position();
            record.Load(ar);
            if (!visit(record, offset)) {
                return;
            }
        }
    }

    std::string m_strMapPath;
    std::vector<std::uint8_t> m_bytes;
    std::vector<std::size_t> m_offsets; // where each record starts, in file order
};
