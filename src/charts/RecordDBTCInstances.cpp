// RecordDBTCInstances.cpp - where the DB type circuit instances of a DB section's
// elements are: their node, program item "0" and instance names written to the
// mapping records of the elements and of the section, in one write of the map.
// Generate DB records the instances it made; Initialize clears them with node "0".
#include "mapping/VRNIMapping.h"

#include "charts/SymbolValues.h"
#include "common/EOOptions.h"

BOOL CVRNIMapping::RecordDBTCInstances(LONG sectionId, std::vector<LONG> ids,
                                       const std::string& nodeName) {
    // The section comes last, after its elements.
    ids.push_back(sectionId);
    if (ids.front() == 0) {
        return TRUE;
    }
    // The names come from the host before the map is locked: a message about the host
    // never holds up the other clients of the map.
    CEOOptions options;
    options.SetPath(m_strProjectRoot, m_strProject);
    std::vector<std::string> names;
    const bool clears = nodeName == "0";
    for (const LONG id : ids) {
        std::string name;
        if (!clears && !m_SymbolValues.MakeInstanceName(id, options, name, 2)) {
            return FALSE;
        }
        names.push_back(clears ? nodeName : name);
    }

    const bool takesLock = !m_bHoldsMapLock;
    if (takesLock && !ReadAgainMapFile(FALSE)) {
        return FALSE;
    }
    std::vector<CMapList::const_iterator> records;
    for (const LONG id : ids) {
        records.push_back(FirstRecordOfInstance(id));
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (records[i] == m_MapList.end()) {
            continue; // an aspect the map does not know keeps no placement
        }
        const auto record = m_MapList.erase(records[i], records[i]); // the same place, to change
        auto placed = std::make_unique<CMapParam>(**record);
        if (!nodeName.empty()) {
            placed->m_strNodeName = nodeName;
        }
        placed->m_strPCProgItem.assign(1, '0'); // no PC program
        placed->m_strInstanceName = names[i];
        *record = std::move(placed);
    }
    // Written whole or not at all; the lock taken here goes either way.
    return WriteMapFile(takesLock ? FALSE : TRUE);
}
