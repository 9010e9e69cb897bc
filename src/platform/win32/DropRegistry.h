// DropRegistry.h - the OLE drop targets this process registered on windows, for the
// desktop's windows and the drag loop.
#pragma once

#include "platform/WinTypes.h"

struct IDropTarget;

namespace platform::win32 {

// The OLE drop target registered on a window through the desktop; nullptr when none.
// The window's registration keeps its reference; a window of another process has none.
IDropTarget* RegisteredDropTarget(HWND window);
// A window that is being destroyed takes its registration with it.
void ForgetDropTarget(HWND window);

} // namespace platform::win32
