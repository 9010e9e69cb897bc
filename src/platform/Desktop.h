// Desktop.h - the process-wide desktop: top-level windows with their titles, and the
// drop targets registered on them.
//
// Servers and tools that show a window open one here; the library looks through
// the titles (a Varnel tool already running, a chart window to drop on).
#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <string_view>
#include <vector>

class COleDropTarget;

namespace platform {

HWND OpenTopLevelWindow(const std::string& title);
// Closing a window also drops the registration of its drop target.
void CloseTopLevelWindow(HWND window);
// The titles of the open top-level windows, in the order they were opened.
std::vector<std::string> TopLevelWindowTitles();
// The first open top-level window whose title contains `titlePart`; 0 when none.
HWND FindTopLevelWindow(std::string_view titlePart);

// A window takes one drop target, as OLE's RegisterDragDrop: false when the
// window is not open or already has one.
bool RegisterDragDrop(HWND window, COleDropTarget* target);
// Takes `target` off the window; a window that closed or now holds another target
// is left as it is.
void RevokeDragDrop(HWND window, const COleDropTarget* target);
// The drop target registered on a window; nullptr when none.
COleDropTarget* WindowDropTarget(HWND window);

} // namespace platform
