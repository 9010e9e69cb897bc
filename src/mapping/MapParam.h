// MapParam.h - one record of a project's mapping file, and the list of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>

class CArchive;
class CMapParam;

// A record's fields where they stand: in a mapping file's content, or in a record of
// the list. Valid as long as what it looks at is neither changed nor freed.
struct MapRecordView {
    std::int32_t m_lAspTypeId = 0;
    std::int32_t m_lAspTypeNo = 0;
    std::int32_t m_lAspInstId = 0;
    std::string_view m_strName;
    std::string_view m_strNodeName;
    std::string_view m_strPCProgItem;
    std::string_view m_strInstanceName;

    MapRecordView() = default;
    explicit MapRecordView(const CMapParam& record);
    // The next record of a loading archive, in file order: three 32-bit numbers, then
    // the four strings.
    void Load(CArchive& ar);
};

// A host aspect and the Varnel object behind it; also the version record and the
// aspect-type records of a project.
class CMapParam {
public:
    std::int32_t m_lAspTypeId = 0; // host aspect type id; kVersionTypeId in the version record
    std::int32_t m_lAspTypeNo = 0; // Varnel type number; negative numbers are ignored by look-ups
    std::int32_t m_lAspInstId = 0; // host aspect instance id; 0 for version and type records
    std::string m_strName;         // object name, aspect-type name, or the Varnel version
    std::string m_strNodeName;     // for circuits: the node it is inserted in, "0" when none
    std::string m_strPCProgItem;   // for circuits: the program item in the node, "0" when none
    std::string m_strInstanceName; // for circuits: the instance name in the node, "0" when none

    static constexpr std::int32_t kVersionTypeId = 1111111111;
    static constexpr std::int32_t kVersionTypeNo = 111;

    // A record that is not placed anywhere: its three placement strings are "0".
    static std::unique_ptr<CMapParam> Unplaced(std::int32_t typeId, std::int32_t typeNo,
                                               std::int32_t instId, std::string name);

    // A record with the fields of `view`.
    static CMapParam From(const MapRecordView& view);

    // The record's fields in file order: three 32-bit numbers, then the four strings.
    void Serialize(CArchive& ar);
};

// Circuits that are not placed in a node carry "0", a single blank or nothing as their
// node name.
inline bool IsNoNodeName(std::string_view nodeName) {
    return nodeName.empty() || nodeName == "0" || nodeName == " ";
}

// The records of a mapping file, in file order.
using CMapList = std::list<std::unique_ptr<CMapParam>>;

// The file's record count is 16 bits wide.
inline constexpr std::size_t kMaxMapRecords = 0xFFFF;

// Storing: the count as unsigned 16-bit, then every record. A list longer than
// kMaxMapRecords cannot be stored and raises std::length_error (writers refuse it
// first). Loading: reads the count and appends that many records at the tail; the
// list is not emptied first.
void SerializeMapList(CArchive& ar, CMapList& list);
