// DropTarget.cpp - registration of a window's drop target on the desktop.
#include "platform/DropTarget.h"

#include "platform/Desktop.h"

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
