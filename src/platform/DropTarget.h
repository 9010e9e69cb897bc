// DropTarget.h - a window's OLE drop target, as the framework's COleDropTarget, and
// the drag that OLE's loop delivers to it.
//
// A target is registered on one top-level window of the desktop and revoked from
// it again, at the latest when it is destroyed, so that no window keeps a target
// that is gone. What a drag does over the window belongs to the derived class.
//
// On Windows the target is registered with OLE behind an IDropTarget of its own,
// which OLE's drag loop (DoDragDrop) calls: its screen points reach the handlers in
// the window's client coordinates, its key states (MK_...) as they are, and the
// handlers' answer is the effect OLE gets; a drop is made with the effect of the last
// move. DragOverWindow calls that IDropTarget the way OLE's loop does, so that a drag
// can be made without a mouse (the tests, orvani).
#pragma once

#include "platform/Desktop.h"
#include "platform/WinTypes.h"

class COleDataObject;

namespace platform {

// Drop effects (DROPEFFECT_NONE, DROPEFFECT_COPY).
inline constexpr DWORD kDropEffectNone = 0;
inline constexpr DWORD kDropEffectCopy = 1;
// Key states of a drag (MK_LBUTTON, MK_SHIFT, MK_CONTROL).
inline constexpr DWORD kKeyLeftButton = 1;
inline constexpr DWORD kKeyShift = 4;
inline constexpr DWORD kKeyControl = 8;

} // namespace platform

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

    // The drag over the window; points are in the window's client coordinates. A
    // target that does not say otherwise takes nothing.
    virtual DWORD OnDragEnter(HWND window, COleDataObject* data, DWORD keyState,
                              platform::Point point);
    virtual DWORD OnDragOver(HWND window, COleDataObject* data, DWORD keyState,
                             platform::Point point);
    virtual BOOL OnDrop(HWND window, COleDataObject* data, DWORD dropEffect, platform::Point point);
    virtual void OnDragLeave(HWND window);

private:
    HWND m_hWnd = nullptr;
};

namespace platform {

// How a drag over a window ends: dropped there, or taken away again.
enum class DragEnd { drop, leave };

// What the window's target answered.
struct DragOutcome {
    bool targetFound = false; // the window has a drop target
    DWORD enterEffect = kDropEffectNone;
    DWORD overEffect = kDropEffectNone;
    bool dropped = false; // OnDrop was called
    BOOL dropResult = FALSE;
};

// OLE's drag loop over one window: the drag enters at `point` (in the window's
// client coordinates), moves over it once, and ends. A drop happens only where the last move
// allowed an effect; otherwise, and when the drag is taken away, the target hears that it left. A
// target that throws the framework's user exception (it told the user already) ends that step
// without an effect.
DragOutcome DragOverWindow(HWND window, COleDataObject& data, DWORD keyState, Point point,
                           DragEnd end);

} // namespace platform
