// DropTargetAdapter.cpp - OLE's drag calls handed to a COleDropTarget.
#include "platform/win32/DropTargetAdapter.h"

#include "platform/DragStep.h"
#include "platform/DropTarget.h"

namespace platform::win32 {

// OLE's key states are the ones the handlers are given.
static_assert(kKeyLeftButton == MK_LBUTTON && kKeyShift == MK_SHIFT && kKeyControl == MK_CONTROL);
// Effects pass between OLE and the handlers as plain numbers with no mapping, so the values must
// agree.
static_assert(kDropEffectNone == DROPEFFECT_NONE && kDropEffectCopy == DROPEFFECT_COPY);

// OLE gives points on the screen while the handlers take client ones: with the client area's
// corner at (100, 50), the screen point (130, 70) becomes (30, 20).
Point DropTargetAdapter::ClientPoint(POINTL screen) const {
    POINT point{screen.x, screen.y};
    ScreenToClient(m_window, &point);
    return {point.x, point.y};
}

template <typename Handler> HRESULT DropTargetAdapter::Answer(DWORD* effect, Handler handler) {
    if (effect == nullptr) {
        return E_INVALIDARG;
    }
    // Kept for Drop, which uses the effect answered here. Without a target the answer is
    // kDropEffectNone, and a drop that follows it is refused.
    m_lastEffect =
        m_target != nullptr ? GuardedDragStep(handler, kDropEffectNone) : kDropEffectNone;
    *effect = m_lastEffect;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DropTargetAdapter::DragEnter(IDataObject* data, DWORD keyState,
                                                       POINTL screen, DWORD* effect) {
    // Attached before the handler runs; DragOver is given no data object and relies on this one.
    m_data.Attach(data);
    return Answer(effect, [&] {
        return m_target->OnDragEnter(m_window, &m_data, keyState, ClientPoint(screen));
    });
}

HRESULT STDMETHODCALLTYPE DropTargetAdapter::DragOver(DWORD keyState, POINTL screen,
                                                      DWORD* effect) {
    return Answer(effect, [&] {
        return m_target->OnDragOver(m_window, &m_data, keyState, ClientPoint(screen));
    });
}

HRESULT STDMETHODCALLTYPE DropTargetAdapter::DragLeave() {
    if (m_target != nullptr) {
        GuardedDragStep(
            [&] {
                m_target->OnDragLeave(m_window);
                return 0;
            },
            0);
    }
    m_data.Attach(nullptr);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DropTargetAdapter::Drop(IDataObject* data, DWORD, POINTL screen,
                                                  DWORD* effect) {
    if (effect == nullptr) {
        return E_INVALIDARG;
    }
    m_data.Attach(data);
    BOOL dropped = FALSE;
    // OnDrop is asked only when the last enter or move accepted, and with that effect; the key
    // state at the drop plays no part.
    if (m_target != nullptr && m_lastEffect != kDropEffectNone) {
        dropped = GuardedDragStep(
            [&] { return m_target->OnDrop(m_window, &m_data, m_lastEffect, ClientPoint(screen)); },
            FALSE);
    }
    *effect = dropped ? m_lastEffect : kDropEffectNone;
    m_data.Attach(nullptr);
    // Cleared so that another drop needs a newly accepted enter or move first.
    m_lastEffect = kDropEffectNone;
    return S_OK;
}

} // namespace platform::win32
