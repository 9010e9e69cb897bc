// Desktop.cpp - the registry of top-level windows and their drop targets.
#include "platform/Desktop.h"

#include <list>

struct DesktopWindow {
    std::string title;
    platform::WindowClass windowClass;
    platform::WindowRect rect;
    COleDropTarget* dropTarget = nullptr;
};

namespace platform {
namespace {

// In the order they were opened: the last one lies on top.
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

bool Covers(const WindowRect& rect, Point point) {
    // In 64 bits, so that no place or size a window can have overflows.
    const std::int64_t x = std::int64_t{point.x} - rect.left;
    const std::int64_t y = std::int64_t{point.y} - rect.top;
    return x >= 0 && y >= 0 && x < rect.width && y < rect.height;
}

} // namespace

HWND OpenTopLevelWindow(const std::string& title, WindowClass windowClass) {
    Windows().push_back(DesktopWindow{title, std::move(windowClass), WindowRect{}, nullptr});
    return HandleOf(Windows().back());
}

void CloseTopLevelWindow(HWND window) {
    Windows().remove_if([window](DesktopWindow& open) { return HandleOf(open) == window; });
}

bool PlaceTopLevelWindow(HWND window, const WindowRect& rect) {
    DesktopWindow* open = OpenWindow(window);
    if (open == nullptr) {
        return false;
    }
    open->rect = rect;
    return true;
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

std::string WindowTitle(HWND window) {
    const DesktopWindow* open = OpenWindow(window);
    return open ? open->title : std::string();
}

std::string WindowClassName(HWND window) {
    const DesktopWindow* open = OpenWindow(window);
    return open ? open->windowClass.name : std::string();
}

HWND WindowAtScreenPoint(Point screen) {
    for (auto it = Windows().rbegin(); it != Windows().rend(); ++it) {
        if (Covers(it->rect, screen)) {
            return HandleOf(*it);
        }
    }
    return nullptr;
}

Point ClientToScreenPoint(HWND window, Point client) {
    const DesktopWindow* open = OpenWindow(window);
    if (open == nullptr) {
        return client;
    }
    // Wraps around as Windows's own conversion does, instead of overflowing.
    return {static_cast<LONG>(static_cast<std::uint32_t>(client.x) +
                              static_cast<std::uint32_t>(open->rect.left)),
            static_cast<LONG>(static_cast<std::uint32_t>(client.y) +
                              static_cast<std::uint32_t>(open->rect.top))};
}

std::intptr_t SendWindowMessage(HWND window, UINT message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
    const DesktopWindow* open = OpenWindow(window);
    if (open == nullptr || !open->windowClass.procedure) {
        return 0;
    }
    // A copy: the procedure may close its own window.
    const WindowProcedure procedure = open->windowClass.procedure;
    return procedure(message, wParam, lParam);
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
