// SessionEnd.cpp - VRNIExit: the session's end gives back what its commands left
// registered or connected, the drop handler of a node's chart and the Varnel server.
#include "mapping/VRNIMapping.h"

#include "common/Message.h"
#include "common/ResourceIds.h"

BOOL CVRNIMapping::VRNIExit() {
    if (m_bDropRegistered) {
        if (!UnregisterDropHandler()) {
            GErrorMessage(IDM_DROP_NOT_UNREGISTERED, MB_OK);
        }
        m_bDropRegistered = FALSE;
    }
    m_IProjectAdmin.ReleaseDispatch();
    return TRUE;
}
