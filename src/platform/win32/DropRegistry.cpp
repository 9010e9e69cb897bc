// DropRegistry.cpp - a COleDropTarget registered with OLE on a window
// (RegisterDragDrop), through the adapter that turns OLE's calls into its handlers.
#include "platform/win32/DropRegistry.h"

#include "platform/Desktop.h"
#include "platform/win32/DropTargetAdapter.h"

#include <map>
#include <memory>

namespace platform::win32 {
namespace {

using AdapterRef = std::unique_ptr<DropTargetAdapter, ComRelease>;

// The desktop lives on the thread of its windows, as Windows's windows do.
std::map<HWND, AdapterRef>& Registered() {
    static std::map<HWND, AdapterRef> registered;
    return registered;
}

// OLE's drag and drop wants OLE on the thread; once is enough, it stays for the process.
bool OleReady() {
    thread_local const HRESULT initialized = OleInitialize(nullptr);
    return SUCCEEDED(initialized);
}

void Revoke(std::map<HWND, AdapterRef>::iterator registration) {
    registration->second->Detach();
    ::RevokeDragDrop(registration->first);
    Registered().erase(registration);
}

} // namespace

IDropTarget* RegisteredDropTarget(HWND window) {
    const auto registration = Registered().find(window);
    return registration == Registered().end() ? nullptr : registration->second.get();
}

void ForgetDropTarget(HWND window) {
    if (const auto registration = Registered().find(window); registration != Registered().end()) {
        Revoke(registration);
    }
}

} // namespace platform::win32

namespace platform {

bool RegisterDragDrop(HWND window, COleDropTarget* target) {
    if (target == nullptr || !IsWindow(window) || win32::RegisteredDropTarget(window) != nullptr ||
        !win32::OleReady()) {
        return false;
    }
    win32::AdapterRef adapter(win32::DropTargetAdapter::Create(window, target));
    if (FAILED(::RegisterDragDrop(window, adapter.get()))) {
        return false;
    }
    win32::Registered().emplace(window, std::move(adapter));
    return true;
}

void RevokeDragDrop(HWND window, const COleDropTarget* target) {
    const auto registration = win32::Registered().find(window);
    if (registration != win32::Registered().end() && registration->second->Target() == target) {
        win32::Revoke(registration);
    }
}

COleDropTarget* WindowDropTarget(HWND window) {
    const auto registration = win32::Registered().find(window);
    return registration == win32::Registered().end() ? nullptr : registration->second->Target();
}

} // namespace platform
