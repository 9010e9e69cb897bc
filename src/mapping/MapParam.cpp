// MapParam.cpp - the mapping record's and the record list's binary form.
#include "mapping/MapParam.h"

#include "mapping/ArchiveString.h"

#include <stdexcept>

std::unique_ptr<CMapParam> CMapParam::Unplaced(std::int32_t typeId, std::int32_t typeNo,
                                               std::int32_t instId, std::string name) {
    auto record = std::make_unique<CMapParam>();
    record->m_lAspTypeId = typeId;
    record->m_lAspTypeNo = typeNo;
    record->m_lAspInstId = instId;
    record->m_strName = std::move(name);
    // IsNoNodeName takes "0" as no node, so the new record counts as not placed.
    record->m_strNodeName = record->m_strPCProgItem = record->m_strInstanceName = "0";
    return record;
}

// Only the numbers are copied; the strings are viewed in place, so changing or freeing the record
// invalidates the view.
MapRecordView::MapRecordView(const CMapParam& record)
    : m_lAspTypeId(record.m_lAspTypeId), m_lAspTypeNo(record.m_lAspTypeNo),
      m_lAspInstId(record.m_lAspInstId), m_strName(record.m_strName),
      m_strNodeName(record.m_strNodeName), m_strPCProgItem(record.m_strPCProgItem),
      m_strInstanceName(record.m_strInstanceName) {}

void MapRecordView::Load(CArchive& ar) {
    // This order must match the storing branch of CMapParam::Serialize, or fields would be read as
    // one another.
    ar >> m_lAspTypeId >> m_lAspTypeNo >> m_lAspInstId;
    ar >> m_strName >> m_strNodeName >> m_strPCProgItem >> m_strInstanceName;
}

// Copies the four strings, so the record no longer depends on what the view looked at.
CMapParam CMapParam::From(const MapRecordView& view) {
    return {view.m_lAspTypeId,
            view.m_lAspTypeNo,
            view.m_lAspInstId,
            std::string(view.m_strName),
            std::string(view.m_strNodeName),
            std::string(view.m_strPCProgItem),
            std::string(view.m_strInstanceName)};
}

void CMapParam::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_lAspTypeId << m_lAspTypeNo << m_lAspInstId;
        ar << m_strName << m_strNodeName << m_strPCProgItem << m_strInstanceName;
    } else {
        // The fields are read into a view first and assigned together, so an exception during the
        // read leaves this record as it was.
        MapRecordView view;
        view.Load(ar);
        *this = From(view);
    }
}

void SerializeMapList(CArchive& ar, CMapList& list) {
    if (ar.IsStoring()) {
        // Checked before anything is written: 65536 records would be cast to a count of 0.
        if (list.size() > kMaxMapRecords) {
            throw std::length_error("a mapping file holds at most 65535 records");
        }
        ar << static_cast<std::uint16_t>(list.size());
        for (auto& record : list) {
            record->Serialize(ar);
        }
    } else {
        std::uint16_t count = 0;
        ar >> count;
        for (std::uint16_t i = 0; i < count; ++i) {
            // Appended before it is read, so an exception part way leaves this record at the tail,
            // after those already loaded.
            list.push_back(std::make_unique<CMapParam>());
            list.back()->Serialize(ar);
        }
    }
}
