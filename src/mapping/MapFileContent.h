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

    // The numbers of a record, read without its strings.
    struct Numbers {
        std::int32_t typeId;
        std::int32_t typeNo;
        std::int32_t instId;
    };
    // Those of the record at `position` (below Count()), and of all records in file
    // order, taken when the content was checked.
    const Numbers& NumbersAt(std::size_t position) const { return m_numbers[position]; }
    std::span<const Numbers> AllNumbers() const { return m_numbers; }
    // The whole record at `position`.
    MapRecordView RecordAt(std::size_t position) const;

    // Shows the records to `visit` in file order, until it returns false. A view is
    // valid as long as the content.
    template <typename Visit> void ForEachRecord(Visit visit) const {
        CArchive ar(m_strMapPath, std::span<const std::uint8_t>(m_bytes));
        std::uint16_t count = 0;
        ar >> count;
        MapRecordView record;
        for (std::uint16_t i = 0; i < count; ++i) {
            record.Load(ar);
            if (!visit(record)) {
                return;
            }
        }
    }

    // The records as the list the mapping object keeps.
    CMapList Records() const;

private:
    std::string m_strMapPath;
    std::vector<std::uint8_t> m_bytes;
    std::vector<std::size_t> m_offsets; // where each record starts, in file order
    std::vector<Numbers> m_numbers;     // the numbers of each record, in file order
};
