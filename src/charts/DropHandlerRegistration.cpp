// DropHandlerRegistration.cpp - the drop handler put on and taken off the chart
// window of a node.
#include "charts/DropHandler.h"
#include "mapping/VRNIMapping.h"

#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/Desktop.h"

BOOL CVRNIMapping::RegisterDropHandler() {
    const HWND window =
        platform::FindTopLevelWindow(GLoadString(IDS_QDL_WINDOW) + GLoadString(IDS_QDL_TITLE_NODE));
    if (window == nullptr) {
        GErrorMessage(IDM_QDL_NOT_STARTED, MB_OK);
        return FALSE;
    }
    // The handler of a chart opened before goes first: left registered, it would
    // hold its window against every later handler and outlive its session.
    m_pDropHandler.reset();
    auto handler = std::make_unique<DropHandler>(this);
    // A window that takes no handler leaves the chart without drops; the chart is
    // open all the same.
    if (handler->Register(window)) {
        m_pDropHandler = std::move(handler);
    }
    return TRUE;
}

BOOL CVRNIMapping::UnregisterDropHandler() {
    m_pDropHandler.reset(); // revokes it
    return TRUE;
}
