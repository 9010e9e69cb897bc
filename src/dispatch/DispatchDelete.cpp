// DispatchDelete.cpp - the dispatcher's Delete: the aspect's record leaves the map
// and its Varnel object leaves the project, or neither does.
//
// The record is written out of the map before the worker deletes the object, under
// the lock the dispatcher took with its reload. A map that cannot be written (disk
// full, another client's sharing lock) so stops the delete before Varnel is asked,
// and a worker that fails puts the record back: no record is left naming an object
// that is gone. Only when the map cannot be written back after a failed worker does
// the object stay without its record, as the options that keep Varnel data leave
// objects by design; that failure is shown. A worker may change other records on the
// way (a deleted node's circuits): the map then takes them without this record.
#include "mapping/DispatchLookup.h"
#include "mapping/VRNIMapping.h"

#include "common/Message.h"
#include "common/ResourceIds.h"

BOOL CVRNIMapping::DispatchDelete(const MappingCall& call, DispatchLookup& found) {
    const CMapParam& W = *found.W;
    if (found.lTypeNo != TYPE_PROJECT_DEFAULTS && W.m_strName.empty()) {
        ReleaseMapLock();
        return FALSE;
    }
    if (W.m_lAspTypeNo == TYPE_PROJECT_DEFAULTS) {
        GErrorMessage(IDM_DELETE_DEFAULTS, MB_OK);
        ReleaseMapLock();
        return FALSE;
    }
    // An empty erase turns the look-up's read-only position into one we may change.
    const auto itRecord = m_MapList.erase(found.itFound, found.itFound);
    std::unique_ptr<CMapParam> record = std::move(*itRecord);
    const auto position = m_MapList.erase(itRecord);
    if (!WriteMapFile(TRUE)) {
        m_MapList.insert(position, std::move(record));
        ReleaseMapLock();
        return FALSE;
    }
    // The worker sees the list as the map was: a type circuit's users count this
    // aspect too. The list now differs from the file.
    const auto restored = m_MapList.insert(position, std::move(record));
    m_MapFileHeld.reset();
    BOOL deleted = FALSE;
    try {
        deleted = VRNIDelete(call.strProject, call.strProjectRoot, call.lAspInstId, W.m_strName,
                             W.m_lAspTypeNo, "", W.m_strNodeName, W.m_strPCProgItem,
                             W.m_strInstanceName, found.strAspTypeName, call.strEOName);
    } catch (...) {
        WriteMapFile(FALSE); // the object may still be there: so is its record
        throw;
    }
    if (deleted) {
        m_MapList.erase(restored);
        // A worker that wrote the map (a deleted node's circuits, placed nowhere now)
        // wrote it with this record still in the list: the map is written without it.
        if (m_MapFileHeld) {
            WriteMapFile(TRUE);
        }
        ReleaseMapLock();
        return TRUE;
    }
    WriteMapFile(FALSE); // the record back in the map, the lock given back
    ReleaseMapLock();
    return FALSE;
}
