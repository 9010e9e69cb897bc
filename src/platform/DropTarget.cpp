// DropTarget.cpp - registration of a window's drop target on the desktop, and what a
// target that does not say otherwise answers to a drag.
#include "platform/DropTarget.h"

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
