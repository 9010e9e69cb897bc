// MapFileLookup.cpp - look-ups in the mapping records. Each takes the first record,
// in list order, that matches; names compare without regard to case. While the records
// are the held file they come from its index; else they are walked, over the file's
// content where it stands while no list has been made of it.
#include "mapping/MapFileContent.h"
#include "mapping/MapIndex.h"
#include "mapping/VRNIMapping.h"

#include "platform/AsciiText.h"

#include <algorithm>
#include <optional>

namespace {

// The records of one aspect instance id, or of one name: what they share, and their
// chain in the index.
struct InstanceKey {
    LONG id;
    bool Matches(const MapRecordView& r) const { return r.m_lAspInstId == id; }
    std::uint32_t First(const MapIndex& index) const { return index.FirstOfInstance(id); }
    std::uint32_t Next(const MapIndex& index, std::uint32_t at) const {
        return index.NextOfInstance(at);
    }
};

struct NameKey {
    const std::string& name;
    bool Matches(const MapRecordView& r) const { return platform::EqualNoCase(r.m_strName, name); }
    std::uint32_t First(const MapIndex& index) const { return index.FirstOfName(name); }
    std::uint32_t Next(const MapIndex& index, std::uint32_t at) const {
        return index.NextOfName(at);
    }
};

bool AnyRecord(const MapRecordView&) {
    return true;
}

// Shows the records to `meet` in list order until it returns false: over the content
// while the list has not been made of it, so that a look-up makes no record.
template <typename Meet> void WalkRecords(const MapRecordList& records, Meet meet) {
    if (const MapFileContent* content = records.Deferred()) {
        content->ForEachRecord(meet);
        return;
    }
    for (const auto& record : records.List()) {
        if (!meet(MapRecordView(*record))) {
            return;
        }
    }
}

// The record after the first `skip` records with the key that `also` accepts. The
// view is valid until the records change.
template <typename Key, typename Also>
std::optional<MapRecordView> FindRecord(const MapRecordList& records, const MapIndex* index,
                                        const Key& key, Also also, int skip = 0) {
    if (index) {
        for (std::uint32_t at = key.First(*index); at != MapIndex::kNone;
             at = key.Next(*index, at)) {
            const MapRecordView record = index->Record(at);
            if (also(record) && skip-- == 0) {
                return record;
            }
        }
        return std::nullopt;
    }
    std::optional<MapRecordView> found;
    WalkRecords(records, [&](const MapRecordView& record) {
        if (key.Matches(record) && also(record) && skip-- == 0) {
            found = record;
        }
        return !found;
    });
    return found;
}

std::optional<MapRecordView> FirstOfType(const MapRecordList& records, const MapIndex* index,
                                         LONG typeId) {
    if (index) {
        const std::uint32_t at = index->FirstOfType(typeId);
        return at == MapIndex::kNone ? std::nullopt : std::optional(index->Record(at));
    }
    std::optional<MapRecordView> found;
    WalkRecords(records, [&](const MapRecordView& record) {
        if (record.m_lAspTypeId == typeId) {
            found = record;
        }
        return !found;
    });
    return found;
}

} // namespace

const MapIndex* CVRNIMapping::HeldMapIndex() const {
    if (!m_MapFileHeld) {
        return nullptr;
    }
    // An index of the content answers only while the records are that content: once
    // the list has been made of it, the list is indexed instead.
    const MapFileContent* content = m_MapList.Deferred();
    if (m_pMapIndex && m_pMapIndex->Content() != content) {
        m_pMapIndex.reset();
    }
    if (!m_pMapIndex) {
        if (m_nMapWalks++ == 0) {
            m_nFirstWalkCommand = m_nCommandsDispatched;
        }
        if (m_nMapWalks < 3 && m_nFirstWalkCommand == m_nCommandsDispatched) {
            return nullptr;
        }
        m_pMapIndex = content ? std::make_unique<MapIndex>(*content)
                              : std::make_unique<MapIndex>(m_MapList.List());
    }
    return m_pMapIndex.get();
}

CMapList::const_iterator CVRNIMapping::FirstRecordOfInstance(LONG lAspInstId) const {
    // A place in the list: the list is made first, so that the index is the list's.
    const CMapList& list = m_MapList.List();
    if (const MapIndex* index = HeldMapIndex()) {
        const std::uint32_t at = index->FirstOfInstance(lAspInstId);
        return at == MapIndex::kNone ? list.end() : index->At(at);
    }
    return std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<CMapParam>& record) {
        return record->m_lAspInstId == lAspInstId;
    });
}

BOOL CVRNIMapping::FindAspTypeName(LONG lAspTypeId, std::string& strName) const {
    const std::optional<MapRecordView> record = FirstOfType(m_MapList, HeldMapIndex(), lAspTypeId);
    strName = record ? record->m_strName : "unknown";
    return record ? TRUE : FALSE;
}

BOOL CVRNIMapping::FindAspTypeIdByName(const std::string& strName, LONG& lAspTypeId) const {
    const std::optional<MapRecordView> record =
        FindRecord(m_MapList, HeldMapIndex(), NameKey{strName}, AnyRecord);
    if (!record) {
        return FALSE;
    }
    lAspTypeId = record->m_lAspTypeId;
    return TRUE;
}

BOOL CVRNIMapping::FindAspInstIdByName(const std::string& strName, LONG& lAspInstId) const {
    const std::optional<MapRecordView> record =
        FindRecord(m_MapList, HeldMapIndex(), NameKey{strName}, AnyRecord);
    if (!record) {
        return FALSE;
    }
    lAspInstId = record->m_lAspInstId;
    return TRUE;
}

BOOL CVRNIMapping::FindNameByAspInstId(LONG lAspInstId, std::string& strName) const {
    const std::optional<MapRecordView> record =
        FindRecord(m_MapList, HeldMapIndex(), InstanceKey{lAspInstId}, AnyRecord);
    if (!record) {
        return FALSE;
    }
    strName = record->m_strName;
    return TRUE;
}

BOOL CVRNIMapping::FindCircuitPlace(LONG lAspInstId, std::string& strNodeName,
                                    std::string& strPCProgItem,
                                    std::string& strInstanceName) const {
    const std::optional<MapRecordView> record =
        FindRecord(m_MapList, HeldMapIndex(), InstanceKey{lAspInstId}, AnyRecord);
    if (!record) {
        return FALSE;
    }
    strNodeName = record->m_strNodeName;
    strPCProgItem = record->m_strPCProgItem;
    strInstanceName = record->m_strInstanceName;
    return TRUE;
}

BOOL CVRNIMapping::AspTypeIdExists(LONG lAspTypeId) const {
    return FirstOfType(m_MapList, HeldMapIndex(), lAspTypeId) ? TRUE : FALSE;
}

BOOL CVRNIMapping::NameExists(const std::string& strName, LONG lAspTypeNo) const {
    return FindRecord(m_MapList, HeldMapIndex(), NameKey{strName},
                      [&](const MapRecordView& r) {
                          return r.m_lAspTypeNo == lAspTypeNo && r.m_lAspInstId >= 1;
                      })
               ? TRUE
               : FALSE;
}

BOOL CVRNIMapping::NameUsedTwice(const std::string& strName, LONG lAspTypeNo) const {
    const auto ofType = [&](const MapRecordView& r) { return r.m_lAspTypeNo == lAspTypeNo; };
    return FindRecord(m_MapList, HeldMapIndex(), NameKey{strName}, ofType, 1) ? TRUE : FALSE;
}

BOOL CVRNIMapping::IsNotInserted(LONG lAspInstId) const {
    return FindRecord(m_MapList, HeldMapIndex(), InstanceKey{lAspInstId},
                      [](const MapRecordView& r) { return IsNoNodeName(r.m_strNodeName); })
               ? TRUE
               : FALSE;
}
