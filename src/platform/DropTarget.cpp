// DropTarget.cpp - registration of a window's drop target on the desktop, and the
// drag delivered to it.
#include "platform/DropTarget.h"

#include "platform/Exceptions.h"

COleDropTarget::~COleDropTarget() {
    Revoke();
}

bool COleDropTarget::Register(HWND window) {
    if (m_hWnd != nullptr || !platform::RegisterDragDrop(window, this)) {
        return false;
    }
    m_hWnd = window;
    return true;
}

void COleDropTarget::Revoke() {
    if (m_hWnd != nullptr) {
        platform::RevokeDragDrop(m_hWnd, this);
        m_hWnd = nullptr;
    }
}

DWORD COleDropTarget::OnDragEnter(HWND, COleDataObject*, DWORD, platform::Point) {
    return platform::kDropEffectNone;
}

DWORD COleDropTarget::OnDragOver(HWND, COleDataObject*, DWORD, platform::Point) {
    return platform::kDropEffectNone;
}

BOOL COleDropTarget::OnDrop(HWND, COleDataObject*, DWORD, platform::Point) {
    return FALSE;
}

void COleDropTarget::OnDragLeave(HWND) {}

namespace platform {
namespace {

// One step of the loop; a user exception gives `refused`, as OLE's own loop turns a
// failing target into no effect.
template <typename Step, typename Result> Result Guarded(Step step, Result refused) {
    try {
        return step();
    } catch (const CUserException&) {
        return refused;
    }
}

} // namespace

DragOutcome DragOverWindow(HWND window, COleDataObject& data, DWORD keyState, Point point,
                           DragEnd end) {
    DragOutcome outcome;
    COleDropTarget* target = WindowDropTarget(window);
    if (target == nullptr) {
        return outcome;
    }
    outcome.targetFound = true;
    outcome.enterEffect = Guarded(
        [&] { return target->OnDragEnter(window, &data, keyState, point); }, kDropEffectNone);
    outcome.overEffect = Guarded([&] { return target->OnDragOver(window, &data, keyState, point); },
                                 kDropEffectNone);
    if (end == DragEnd::drop && outcome.overEffect != kDropEffectNone) {
        outcome.dropped = true;
        outcome.dropResult = Guarded(
            [&] { return target->OnDrop(window, &data, outcome.overEffect, point); }, FALSE);
        return outcome;
    }
    Guarded(
        [&] {
            target->OnDragLeave(window);
            return 0;
        },
        0);
    return outcome;
}

} // namespace platform
