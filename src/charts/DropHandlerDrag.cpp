// DropHandlerDrag.cpp - a drag over the chart window: whether it may be dropped.
#include "charts/DropHandler.h"
#include "mapping/VRNIMapping.h"

#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/Desktop.h"

#include <vector>

namespace {

// The question the tool's chart window answers with non-zero when it takes a drop.
constexpr UINT kTakesDropMessage = platform::kUserMessageBase + 5;

} // namespace

CVRNIMapping& DropHandler::Session() const {
    if (m_pMapping == nullptr) {
        GErrorMessage(IDM_DROP_HANDLER_WITHOUT_MAPPING, MB_OK);
        throw CUserException();
    }
    return *m_pMapping;
}

bool DropHandler::ReadDraggedCircuit(CVRNIMapping& mapping) {
    LONG count = 0;
    LONG secondValue = 0;
    TransferItem first;
    if (!m_TransferInfo.GetCount(count, secondValue) || !m_TransferInfo.GetItem(0, first)) {
        return false;
    }
    // The map as it is now: another session may have placed the circuit meanwhile.
    if (!mapping.ReadAgainMapFile(TRUE)) {
        return false;
    }
    m_lStructureAspectId = first.lValue1;
    LONG circuitTypeId = 0;
    std::vector<LONG> circuits;
    if (!mapping.m_Host.SearchCirTypeId(circuitTypeId) ||
        !mapping.m_Host.EOSearchCirDBSId(m_lStructureAspectId, "CIR", circuitTypeId, circuits)) {
        return false;
    }
    m_lCircuitAspectId = circuits.front();
    return mapping.FindNameByAspInstId(m_lCircuitAspectId, m_strCircuitName) != FALSE;
}

DWORD DropHandler::OnDragEnter(HWND, COleDataObject* data, DWORD keyState, platform::Point) {
    m_bAcceptable = false;
    CVRNIMapping& mapping = Session();
    if (!m_TransferInfo.Attach(data) || !ReadDraggedCircuit(mapping)) {
        return platform::kDropEffectNone;
    }
    constexpr DWORD shift = platform::kKeyShift;
    constexpr DWORD control = platform::kKeyControl;
    constexpr DWORD button = platform::kKeyLeftButton;
    m_bShift =
        keyState == shift || keyState == (shift | button) || keyState == (shift | control | button);
    m_bControl = keyState == control || keyState == (control | button) ||
                 keyState == (shift | control | button);
    m_bAcceptable = m_bControl || mapping.IsNotInserted(m_lCircuitAspectId);
    // The drag only learns here whether it may be dropped; the cursor is OnDragOver's.
    return platform::kDropEffectNone;
}

DWORD DropHandler::OnDragOver(HWND window, COleDataObject*, DWORD, platform::Point point) {
    if (!m_bAcceptable) {
        return platform::kDropEffectNone;
    }
    const HWND under = platform::WindowAtScreenPoint(platform::ClientToScreenPoint(window, point));
    return platform::SendWindowMessage(under, kTakesDropMessage, 0, 0) != 0
               ? platform::kDropEffectCopy
               : platform::kDropEffectNone;
}

void DropHandler::OnDragLeave(HWND) {
    m_bAcceptable = false;
    // Nothing will be dropped: the drag's block is not kept.
    m_TransferInfo.Release();
}
