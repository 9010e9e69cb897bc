// Desktop.h - the process-wide desktop: top-level windows with their titles.
//
// Servers and tools that show a window open one here; the library looks through
// the titles (a Varnel tool already running, a chart window to drop on).
#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

namespace platform {

HWND OpenTopLevelWindow(const std::string& title);
void CloseTopLevelWindow(HWND window);
// The titles of the open top-level windows, in the order they were opened.
std::vector<std::string> TopLevelWindowTitles();

} // namespace platform
