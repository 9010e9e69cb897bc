// WindowOwner.h - whether a window belongs to the calling process: on Windows every
// program's windows stand on one desktop, and what a process keeps on its own windows
// (a drop target's registration) is not to be looked for on another's.
#pragma once

#include "platform/WinTypes.h"

namespace platform::win32 {

inline bool WindowOfThisProcess(HWND window) {
    DWORD process = 0;
    return IsWindow(window) && GetWindowThreadProcessId(window, &process) != 0 &&
           process == GetCurrentProcessId();
}

} // namespace platform::win32
