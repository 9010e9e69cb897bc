// DragLoop.cpp - OLE's drag loop over one window, without a mouse: the OLE drop target
// registered on the window is called as DoDragDrop calls it, with screen points, the
// data object's own IDataObject and every effect allowed.
#include "platform/DropTarget.h"

#include "platform/DataObject.h"
#include "platform/win32/DropRegistry.h"

#include <ole2.h>

namespace platform {

DragOutcome DragOverWindow(HWND window, COleDataObject& data, DWORD keyState, Point point,
                           DragEnd end) {
    DragOutcome outcome;
    IDropTarget* target = win32::RegisteredDropTarget(window);
    if (target == nullptr) {
        return outcome;
    }
    outcome.targetFound = true;
    const Point screen = ClientToScreenPoint(window, point);
    const POINTL at{screen.x, screen.y};
    constexpr DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    // The target stays while OLE calls it, whatever its handlers do to the registration.
    target->AddRef();
    outcome.enterEffect = allowed;
    if (FAILED(target->DragEnter(data.GetIDataObject(), keyState, at, &outcome.enterEffect))) {
        outcome.enterEffect = kDropEffectNone;
    }
    outcome.overEffect = allowed;
    if (FAILED(target->DragOver(keyState, at, &outcome.overEffect))) {
        outcome.overEffect = kDropEffectNone;
    }
    if (end == DragEnd::drop && outcome.overEffect != kDropEffectNone) {
        outcome.dropped = true;
        DWORD dropEffect = allowed;
        const HRESULT dropped = target->Drop(data.GetIDataObject(), keyState, at, &dropEffect);
        outcome.dropResult = SUCCEEDED(dropped) && dropEffect != kDropEffectNone ? TRUE : FALSE;
    } else {
        target->DragLeave();
    }
    target->Release();
    return outcome;
}

} // namespace platform
