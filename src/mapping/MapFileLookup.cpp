// MapFileLookup.cpp - look-ups in the mapping records. Each walks the list from its
// head and takes the first record that matches; names compare without regard to case.
#include "mapping/VRNIMapping.h"

#include "platform/AsciiText.h"

#include <algorithm>

namespace {

template <typename Match> const CMapParam* FindFirst(const CMapList& list, Match match) {
    auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& record) { return match(*record); });
    return found == list.end() ? nullptr : found->get();
}

} // namespace

BOOL CVRNIMapping::FindAspTypeName(LONG lAspTypeId, std::string& strName) const {
    const CMapParam* record =
        FindFirst(m_MapList, [&](const CMapParam& r) { return r.m_lAspTypeId == lAspTypeId; });
    strName = record ? record->m_strName : "unknown";
    return record ? TRUE : FALSE;
}

BOOL CVRNIMapping::FindAspTypeIdByName(const std::string& strName, LONG& lAspTypeId) const {
    const CMapParam* record = FindFirst(
        m_MapList, [&](const CMapParam& r) { return platform::EqualNoCase(r.m_strName, strName); });
    if (!record) {
        return FALSE;
    }
    lAspTypeId = record->m_lAspTypeId;
    return TRUE;
}

BOOL CVRNIMapping::FindAspInstIdByName(const std::string& strName, LONG& lAspInstId) const {
    const CMapParam* record = FindFirst(
        m_MapList, [&](const CMapParam& r) { return platform::EqualNoCase(r.m_strName, strName); });
    if (!record) {
        return FALSE;
    }
    lAspInstId = record->m_lAspInstId;
    return TRUE;
}

BOOL CVRNIMapping::FindNameByAspInstId(LONG lAspInstId, std::string& strName) const {
    const CMapParam* record =
        FindFirst(m_MapList, [&](const CMapParam& r) { return r.m_lAspInstId == lAspInstId; });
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
        FindFirst(m_MapList, [&](const CMapParam& r) { return r.m_lAspInstId == lAspInstId; });
    if (!record) {
        return FALSE;
    }
    strNodeName = record->m_strNodeName;
    strPCProgItem = record->m_strPCProgItem;
    strInstanceName = record->m_strInstanceName;
    return TRUE;
}

BOOL CVRNIMapping::AspTypeIdExists(LONG lAspTypeId) const {
    return FindFirst(m_MapList, [&](const CMapParam& r) { return r.m_lAspTypeId == lAspTypeId; })
               ? TRUE
               : FALSE;
}

BOOL CVRNIMapping::NameExists(const std::string& strName, LONG lAspTypeNo) const {
    return FindFirst(m_MapList,
                     [&](const CMapParam& r) {
                         return r.m_lAspTypeNo == lAspTypeNo && r.m_lAspInstId >= 1 &&
                                platform::EqualNoCase(r.m_strName, strName);
                     })
               ? TRUE
               : FALSE;
}

BOOL CVRNIMapping::NameUsedTwice(const std::string& strName, LONG lAspTypeNo) const {
    const auto uses = std::count_if(m_MapList.begin(), m_MapList.end(), [&](const auto& r) {
        return r->m_lAspTypeNo == lAspTypeNo && platform::EqualNoCase(r->m_strName, strName);
    });
    return uses >= 2 ? TRUE : FALSE;
}

BOOL CVRNIMapping::IsNotInserted(LONG lAspInstId) const {
    return FindFirst(m_MapList,
                     [&](const CMapParam& r) {
                         return r.m_lAspInstId == lAspInstId && IsNoNodeName(r.m_strNodeName);
                     })
               ? TRUE
               : FALSE;
}
