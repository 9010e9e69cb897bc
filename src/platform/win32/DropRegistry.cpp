// DropRegistry.cpp - a COleDropTarget registered with OLE on a window
// (RegisterDragDrop), through the adapter that turns OLE's calls into its handlers.
//
// The registration is kept on the window itself, as a property holding the adapter:
// each module of a process that links the platform layer (the library's DLL,
// orvani.exe, the stand-ins' servers) has a copy of this file, and the drag one makes
// must find the target another registered, as OLE's own loop finds it by the window.
#include "platform/win32/DropRegistry.h"

#include "platform/Desktop.h"
#include "platform/win32/DropTargetAdapter.h"
#include "platform/win32/WindowOwner.h"

namespace platform::win32 {
namespace {

constexpr const char* kRegistrationProperty = "EovrnDropTarget";

// Only a window of this process: the adapter behind a property of another process's
// window is not ours to call, and OLE takes no target for it.
DropTargetAdapter* Registration(HWND window) {
    if (!WindowOfThisProcess(window)) {
        return nullptr;
    }
    return static_cast<DropTargetAdapter*>(GetPropA(window, kRegistrationProperty));
}

// OLE's drag and drop wants OLE on the thread; once is enough, it stays for the process.
bool OleReady() {
    thread_local const HRESULT initialized = OleInitialize(nullptr);
    return SUCCEEDED(initialized);
}

// The property held the registration's reference to the adapter.
void Revoke(HWND window, DropTargetAdapter* adapter) {
    adapter->Detach();
    ::RevokeDragDrop(window);
    RemovePropA(window, kRegistrationProperty);
    adapter->Release();
}

} // namespace

IDropTarget* RegisteredDropTarget(HWND window) {
    return Registration(window);
}

void ForgetDropTarget(HWND window) {
    if (DropTargetAdapter* adapter = Registration(window)) {
        Revoke(window, adapter);
    }
}

} // namespace platform::win32

namespace platform {

bool RegisterDragDrop(HWND window, COleDropTarget* target) {
    if (target == nullptr || !win32::WindowOfThisProcess(window) ||
        win32::Registration(window) != nullptr || !win32::OleReady()) {
        return false;
    }
    win32::DropTargetAdapter* adapter = win32::DropTargetAdapter::Create(window, target);
    if (FAILED(::RegisterDragDrop(window, adapter))) {
        adapter->Release();
        return false;
    }
    if (!SetPropA(window, win32::kRegistrationProperty, adapter)) {
        ::RevokeDragDrop(window);
        adapter->Release();
        return false;
    }
    return true;
}

void RevokeDragDrop(HWND window, const COleDropTarget* target) {
    win32::DropTargetAdapter* adapter = win32::Registration(window);
    if (adapter != nullptr && adapter->Target() == target) {
        win32::Revoke(window, adapter);
    }
}

COleDropTarget* WindowDropTarget(HWND window) {
    const win32::DropTargetAdapter* adapter = win32::Registration(window);
    return adapter == nullptr ? nullptr : adapter->Target();
}

} // namespace platform
