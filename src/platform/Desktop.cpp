// Desktop.cpp - the registry of top-level windows and their drop targets.
#include "platform/Desktop.h"

#include <list>

struct DesktopWindow {
    std::string title;
    COleDropTarget* dropTarget = nullptr;
};

namespace platform {
namespace {

std::list<DesktopWindow>& Windows() {
    static std::list<DesktopWindow> windows;
    return windows;
}

// A window's handle. On Windows a handle has Windows's own type, which the registry's
// windows stand in for.
HWND HandleOf(DesktopWindow& window) {
    return reinterpret_cast<HWND>(&window);
}

// The window behind a handle, when it is still open.
DesktopWindow* OpenWindow(HWND window) {
    for (auto& open : Windows()) {
        if (HandleOf(open) == window) {
            return &open;
        }
    }
    return nullptr;
}

} // namespace

HWND OpenTopLevelWindow(const std::string& title) {
    Windows().push_back(DesktopWindow{title});
    return HandleOf(Windows().back());
}

void CloseTopLevelWindow(HWND window) {
    Windows().remove_if([window](DesktopWindow& open) { return HandleOf(open) == window; });
}

std::vector<std::string> TopLevelWindowTitles() {
    std::vector<std::string> titles;
    for (const auto& window : Windows()) {
        titles.push_back(window.title);
    }
    return titles;
}

HWND FindTopLevelWindow(std::string_view titlePart) {
    for (auto& window : Windows()) {
        if (window.title.find(titlePart) != std::string::npos) {
            return HandleOf(window);
        }
    }
    return nullptr;
}

bool RegisterDragDrop(HWND window, COleDropTarget* target) {
    DesktopWindow* open = OpenWindow(window);
    if (open == nullptr || target == nullptr || open->dropTarget != nullptr) {
        return false;
    }
    open->dropTarget = target;
    return true;
}

void RevokeDragDrop(HWND window, const COleDropTarget* target) {
    DesktopWindow* open = OpenWindow(window);
    if (open != nullptr && open->dropTarget == target) {
        open->dropTarget = nullptr;
    }
}

COleDropTarget* WindowDropTarget(HWND window) {
    const DesktopWindow* open = OpenWindow(window);
    return open ? open->dropTarget : nullptr;
}

} // namespace platform
