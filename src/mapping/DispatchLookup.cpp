// DispatchLookup.cpp - finding an aspect's type and instance records.
#include "mapping/DispatchLookup.h"

#include "mapping/MappingCall.h"

DispatchLookup::DispatchLookup(LONG aspTypeId, LONG aspInstId) : W(std::make_unique<CMapParam>()) {
    W->m_lAspTypeId = aspTypeId;
    W->m_lAspInstId = aspInstId;
}

// W takes the placement of the last instance record of the aspect type met on the
// way; it is copied once, where the walk stops, not at every record passed.
DispatchLookup::Outcome DispatchLookup::Walk(CMapList& records, LONG srcInstId) {
    int count = 0;
    const CMapParam* placed = nullptr;
    const auto stop = [&](Outcome outcome) {
        if (placed) {
            W->m_strName = placed->m_strName;
            W->m_strNodeName = placed->m_strNodeName;
            W->m_strPCProgItem = placed->m_strPCProgItem;
            W->m_strInstanceName = placed->m_strInstanceName;
        }
        return outcome;
    };
    for (auto it = records.begin(); it != records.end(); ++it) {
        const CMapParam& record = **it;
        if (record.m_lAspInstId == 0 && record.m_lAspTypeId == W->m_lAspTypeId) {
            strAspTypeName = record.m_strName;
        }
        if (record.m_lAspTypeNo == TYPE_PROJECT_DEFAULTS && record.m_lAspInstId > 0) {
            bDefaultsExist = true;
        }
        if (record.m_lAspTypeId != W->m_lAspTypeId) {
            continue;
        }
        ++count;
        lTypeNo = record.m_lAspTypeNo;
        if (lTypeNo == TYPE_PROJECT_DEFAULTS && count > 2) {
            return stop(Outcome::tooManyDefaults);
        }
        W->m_lAspTypeNo = lTypeNo;
        if (lTypeNo < 0) {
            continue;
        }
        if (record.m_lAspInstId > 0) {
            placed = &record;
        }
        if (record.m_lAspInstId == W->m_lAspInstId ||
            (srcInstId != 0 && record.m_lAspInstId == srcInstId)) {
            itFound = it;
            return stop(Outcome::found);
        }
    }
    return stop(count == 0 ? Outcome::typeMissing : Outcome::instanceMissing);
}
