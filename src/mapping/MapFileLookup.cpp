// MapFileLookup.cpp - look-ups in the mapping records. Each takes the first record,
// in list order, that matches; names compare without regard to case. While the list
// is the held file the records come from its index, else the list is walked.
#include "mapping/MapIndex.h"
#include "mapping/VRNIMapping.h"

#include "platform/AsciiText.h"

namespace {

// The records of one aspect instance id, or of one name: what they share, and their
// chain in the index.
struct InstanceKey {
    LONG id;
    bool Matches(const CMapParam& r) const { return r.m_lAspInstId == id; }
    std::uint32_t First(const MapIndex& index) const { return index.FirstOfInstance(id); }
    std::uint32_t Next(const MapIndex& index, std::uint32_t at) const {
        return index.NextOfInstance(at);
    }
};

struct NameKey {
    const std::string& name;
    bool Matches(const CMapParam& r) const { return platform::EqualNoCase(r.m_strName, name); }
    std::uint32_t First(const MapIndex& index) const { return index.FirstOfName(name); }
    std::uint32_t Next(const MapIndex& index, std::uint32_t at) const {
        return index.NextOfName(at);
    }
};

bool AnyRecord(const CMapParam&) {
    return true;
}

// The record after the first `skip` records with the key that `also` accepts, or the
// list's end.
template <typename Key, typename Also>
CMapList::const_iterator FindMatch(const CMapList& list, const MapIndex* index, const Key& key,
                                   Also also, int skip = 0) {
    if (index) {
        for (std::uint32_t at = key.First(*index); at != MapIndex::kNone;
             at = key.Next(*index, at)) {
            if (also(index->Record(at)) && skip-- == 0) {
                return index->At(at);
            }
        }
        return list.end();
    }
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (key.Matches(**it) && also(**it) && skip-- == 0) {
            return it;
        }
    }
    return list.end();
}

template <typename Key, typename Also>
const CMapParam* FindRecord(const CMapList& list, const MapIndex* index, const Key& key, Also also,
                            int skip = 0) {
    const auto found = FindMatch(list, index, key, also, skip);
    return found == list.end() ? nullptr : found->get();
}

const CMapParam* FirstOfType(const CMapList& list, const MapIndex* index, LONG typeId) {
    if (index) {
        const std::uint32_t at = index->FirstOfType(typeId);
        return at == MapIndex::kNone ? nullptr : &index->Record(at);
    }
    for (const auto& record : list) {
        if (record->m_lAspTypeId == typeId) {
            return record.get();
        }
    }
    return nullptr;
}

} // namespace

const MapIndex* CVRNIMapping::HeldMapIndex() const {
    if (!m_MapFileHeld) {
        return nullptr;
    }
    if (!m_pMapIndex) {
        if (!m_bMapWalked) {
            m_bMapWalked = true;
            return nullptr;
        }
        m_pMapIndex = std::make_unique<MapIndex>(m_MapList);
    }
    return m_pMapIndex.get();
}

CMapList::const_iterator CVRNIMapping::FirstRecordOfInstance(LONG lAspInstId) const {
    return FindMatch(m_MapList, HeldMapIndex(), InstanceKey{lAspInstId}, AnyRecord);
}

BOOL CVRNIMapping::FindAspTypeName(LONG lAspTypeId, std::string& strName) const {
    const CMapParam* record = FirstOfType(m_MapList, HeldMapIndex(), lAspTypeId);
    strName = record ? record->m_strName : "unknown";
    return record ? TRUE : FALSE;
}

BOOL CVRNIMapping::FindAspTypeIdByName(const std::string& strName, LONG& lAspTypeId) const {
    const CMapParam* record = FindRecord(m_MapList, HeldMapIndex(), NameKey{strName}, AnyRecord);
    if (!record) {
        return FALSE;
    }
    lAspTypeId = record->m_lAspTypeId;
    return TRUE;
}

BOOL CVRNIMapping::FindAspInstIdByName(const std::string& strName, LONG& lAspInstId) const {
    const CMapParam* record = FindRecord(m_MapList, HeldMapIndex(), NameKey{strName}, AnyRecord);
    if (!record) {
        return FALSE;
    }
    lAspInstId = record->m_lAspInstId;
    return TRUE;
}

BOOL CVRNIMapping::FindNameByAspInstId(LONG lAspInstId, std::string& strName) const {
    const CMapParam* record =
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
    const CMapParam* record =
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
                      [&](const CMapParam& r) {
                          return r.m_lAspTypeNo == lAspTypeNo && r.m_lAspInstId >= 1;
                      })
               ? TRUE
               : FALSE;
}

BOOL CVRNIMapping::NameUsedTwice(const std::string& strName, LONG lAspTypeNo) const {
    const auto ofType = [&](const CMapParam& r) { return r.m_lAspTypeNo == lAspTypeNo; };
    return FindRecord(m_MapList, HeldMapIndex(), NameKey{strName}, ofType, 1) ? TRUE : FALSE;
}

BOOL CVRNIMapping::IsNotInserted(LONG lAspInstId) const {
    return FindRecord(m_MapList, HeldMapIndex(), InstanceKey{lAspInstId},
                      [](const CMapParam& r) { return IsNoNodeName(r.m_strNodeName); })
               ? TRUE
               : FALSE;
}
