// HostAspectChanges.cpp - the changes the library makes to host aspects: the
// Project TMX Defaults aspect, unregistering an aspect, and an aspect's status.
#include "host/TwConnection.h"

// Creates, unregisters or updates the status of a host aspect. Every method fills a fresh request
// list inside RunQuery and makes one Tarnway call with the connection handle, so Connect must have
// succeeded first. When the host refuses, its error texts are forwarded, the request is freed and
// the method gives FALSE.
BOOL CTwConnection::CreateAspProjTMX(LONG aspTypeId, LONG eoId, LONG& aspInstId) {
    return RunQuery([&] {
        NewRequest();
        AddLong("ASPTYPEID", aspTypeId);
        AddString("ASPINSTDESC", "Project TMX Defaults");
        TwLong objectId = eoId;
        TwLong newId = 0;
        if (!TwCreateAspect(m_hTw, m_hRequest, &objectId, &newId)) {
            ForwardErrors();
            FreeRequest();
            return FALSE;
        }
        // The new id arrives in a local, so the caller's aspInstId keeps its value when the host
        // refuses.
        aspInstId = newId;
        return TRUE;
    });
}

BOOL CTwConnection::UnregisterAspect(LONG aspInstId) {
    return RunQuery([&] {
        const ResultList result = NewResult();
        NewRequest();
        AddLong("ASPINSTID", aspInstId);
        if (!TwUnregisterAspect(m_hTw, m_hRequest)) {
            ForwardErrors();
            FreeRequest();
            return FALSE;
        }
        FreeRequest();
        return TRUE;
    });
}

BOOL CTwConnection::UpdateAspectStatus(LONG aspInstId, const std::string& status) {
    return RunQuery([&] {
        NewRequest();
        AddLong("ASPINSTID", aspInstId);
        AddString("ASPSTATUS", status.c_str());
        const TW_BOOL updated = TwUpdateAspect(m_hTw, m_hRequest);
        if (!updated) {
            ForwardErrors();
        }
        FreeRequest();
        return updated ? TRUE : FALSE;
    });
}
