// DropTargetAdapter.h - the OLE drop target (IDropTarget) registered on a window for
// a COleDropTarget: OLE's calls become the target's handlers, in the window's client
// coordinates, with the data object of the drag.
#pragma once

#include "platform/DataObject.h"
#include "platform/DropTarget.h"
#include "platform/win32/ComObject.h"

namespace platform::win32 {

class DropTargetAdapter final : public ComObject<IDropTarget> {
public:
    static DropTargetAdapter* Create(HWND window, COleDropTarget* target) {
        return new DropTargetAdapter(window, target);
    }
    // The target is revoked: what OLE still calls takes nothing.
    void Detach() noexcept { m_target = nullptr; }
    COleDropTarget* Target() const noexcept { return m_target; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL screen,
                                        DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL screen, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL screen,
                                   DWORD* effect) override;

private:
    DropTargetAdapter(HWND window, COleDropTarget* target) : m_window(window), m_target(target) {}
    Point ClientPoint(POINTL screen) const;
    // Answers OLE with what `handler` answers, or nothing without a target.
    template <typename Handler> HRESULT Answer(DWORD* effect, Handler handler);

    HWND m_window;
    COleDropTarget* m_target;
    // The drag's data from its entry to its end, as the handlers are promised.
    COleDataObject m_data;
    // What the last move answered: the effect a drop is made with.
    DWORD m_lastEffect = kDropEffectNone;
};

} // namespace platform::win32
