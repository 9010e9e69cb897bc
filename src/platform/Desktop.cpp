// Desktop.cpp - the registry of top-level windows.
#include "platform/Desktop.h"

#include <list>

struct DesktopWindow {
    std::string title;
};

namespace platform {
namespace {

std::list<DesktopWindow>& Windows() {
    static std::list<DesktopWindow> windows;
    return windows;
}

} // namespace

HWND OpenTopLevelWindow(const std::string& title) {
    Windows().push_back(DesktopWindow{title});
    return &Windows().back();
}

void CloseTopLevelWindow(HWND window) {
    Windows().remove_if([window](const DesktopWindow& open) { return &open == window; });
}

std::vector<std::string> TopLevelWindowTitles() {
    std::vector<std::string> titles;
    for (const auto& window : Windows()) {
        titles.push_back(window.title);
    }
    return titles;
}

} // namespace platform
