// Desktop.h - the process-wide desktop: top-level windows with their titles, window
// classes, places on the screen and window procedures, and the drop targets
// registered on them.
//
// Servers and tools that show a window open one here; the library looks through
// the titles (a Varnel tool already running, a chart window to drop on), asks the
// window under a point what it takes, and converts a window's points to the screen.
//
// On Windows these are Windows's own top-level windows, of every program: a window
// opened here is a real one (shown, without a taskbar button, never activated), whose
// procedure answers the application's messages (kUserMessageBase and up) while the
// system answers its own; the window under a point is the top-level window of the
// control there, and only what lies on the screen is under a point. Drop targets are
// registered with OLE (RegisterDragDrop).
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class COleDropTarget;

namespace platform {

// A point in screen or client coordinates.
struct Point {
    LONG x = 0;
    LONG y = 0;
};

// A window's place on the screen: its top-left corner and its size.
struct WindowRect {
    LONG left = 0;
    LONG top = 0;
    LONG width = 10000;
    LONG height = 10000;
};

// The first number of the messages an application defines for its own windows
// (Windows's WM_USER).
inline constexpr UINT kUserMessageBase = 0x0400;

// What a window answers to a message sent to it; a window without one answers 0.
using WindowProcedure =
    std::function<std::intptr_t(UINT message, std::uintptr_t wParam, std::intptr_t lParam)>;

// A window class: its name and the procedure of its windows.
struct WindowClass {
    std::string name;
    WindowProcedure procedure;
};

// Opens a window on top of the others, covering the whole screen until placed; 0
// when the system cannot make one.
HWND OpenTopLevelWindow(const std::string& title, WindowClass windowClass = {});
// Closing a window also drops the registration of its drop target.
void CloseTopLevelWindow(HWND window);
// Moves a window; false when it is not open.
bool PlaceTopLevelWindow(HWND window, const WindowRect& rect);
// The titles of the open top-level windows, in the order they were opened (on
// Windows: from the bottom of the desktop to its top).
std::vector<std::string> TopLevelWindowTitles();
// The first open top-level window whose title contains `titlePart`; 0 when none. On
// Windows, whose one desktop every program shares, the process's own windows come
// before those of others: a window of the same title that another program opened (its
// own chart of a node) cannot take this process's drop target.
HWND FindTopLevelWindow(std::string_view titlePart);
// A window's title and class name; empty when it is not open.
std::string WindowTitle(HWND window);
std::string WindowClassName(HWND window);

// The topmost open window that covers the screen point; 0 when none does.
HWND WindowAtScreenPoint(Point screen);
// A point of a window's client area on the screen; as given when it is not open.
Point ClientToScreenPoint(HWND window, Point client);
// Sends a message to the window and returns its answer; 0 from a window that is
// not open or has no procedure. What the procedure throws reaches the sender.
std::intptr_t SendWindowMessage(HWND window, UINT message, std::uintptr_t wParam,
                                std::intptr_t lParam);

// A window takes one drop target, as OLE's RegisterDragDrop: false when the
// window is not open or already has one (on Windows also when OLE refuses it, as it
// does a window of another process).
bool RegisterDragDrop(HWND window, COleDropTarget* target);
// Takes `target` off the window; a window that closed or now holds another target
// is left as it is.
void RevokeDragDrop(HWND window, const COleDropTarget* target);
// The drop target registered on a window; nullptr when none.
COleDropTarget* WindowDropTarget(HWND window);

} // namespace platform
