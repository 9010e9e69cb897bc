// DropTarget.h - a window's OLE drop target, as the framework's COleDropTarget.
//
// A target is registered on one top-level window of the desktop and revoked from
// it again, at the latest when it is destroyed, so that no window keeps a target
// that is gone. What a drag does over the window belongs to the derived class.
#pragma once

#include "platform/WinTypes.h"

class COleDropTarget {
public:
    COleDropTarget() = default;
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // Binds the target to the window; false when the window is not open or already
    // has a target, or this target is bound elsewhere.
    bool Register(HWND window);
    void Revoke();
    HWND Window() const noexcept { return m_hWnd; }

private:
    HWND m_hWnd = nullptr;
};
