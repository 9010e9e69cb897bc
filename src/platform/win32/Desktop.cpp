// Desktop.cpp - the desktop as Windows's own: top-level windows found by their titles
// and under points, messages sent to them, and the windows the tests and tools open
// to stand for another program's.
#include "platform/Desktop.h"

#include "platform/win32/DropRegistry.h"
#include "platform/win32/WindowOwner.h"

#include <exception>
#include <set>
#include <utility>

namespace platform {
namespace {

// A window class's name when its opener gives none.
constexpr const char* kDefaultClassName = "EovrnWindow";

// What a window opened here answers with: its opener's procedure.
struct OpenedWindow {
    WindowProcedure procedure;
};

// What a procedure threw while answering a message sent here, for the sender to
// throw again once the system has returned: it must not unwind through the system.
thread_local std::exception_ptr procedureFailure;

LRESULT CALLBACK OpenedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* opened = reinterpret_cast<OpenedWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_DESTROY) {
        win32::ForgetDropTarget(window);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete opened;
        opened = nullptr;
    }
    // The system's own messages are the system's; the application's go to the opener.
    if (opened == nullptr || message < kUserMessageBase || !opened->procedure) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    try {
        // A copy: the procedure may close its own window.
        const WindowProcedure procedure = opened->procedure;
        return procedure(message, wParam, lParam);
    } catch (...) {
        procedureFailure = std::current_exception();
        return 0;
    }
}

HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&OpenedWindowProcedure), &module);
    return module;
}

// The class registered once per name, all with the procedure above.
const char* RegisteredClass(const std::string& name) {
    static std::set<std::string> registered;
    const auto [at, added] = registered.insert(name.empty() ? kDefaultClassName : name);
    if (added) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = OpenedWindowProcedure;
        windowClass.hInstance = ThisModule();
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.lpszClassName = at->c_str();
        RegisterClassA(&windowClass);
    }
    return at->c_str();
}

std::string TextOf(int (*read)(HWND, LPSTR, int), HWND window) {
    char text[512];
    const int length = read(window, text, sizeof text);
    return length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

int ReadTitle(HWND window, LPSTR text, int size) {
    return GetWindowTextA(window, text, size);
}

int ReadClassName(HWND window, LPSTR text, int size) {
    return GetClassNameA(window, text, size);
}

BOOL CALLBACK NoteWindow(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// The top-level windows, topmost first.
std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(NoteWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

} // namespace

HWND OpenTopLevelWindow(const std::string& title, WindowClass windowClass) {
    const char* className = RegisteredClass(windowClass.name);
    auto* opened = new OpenedWindow{std::move(windowClass.procedure)};
    const WindowRect whole;
    const HWND window = CreateWindowExA(
        WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, className, title.c_str(), WS_POPUP | WS_VISIBLE,
        whole.left, whole.top, whole.width, whole.height, nullptr, nullptr, ThisModule(), opened);
    if (window == nullptr) {
        delete opened; // never reached the window's procedure
    }
    return window;
}

void CloseTopLevelWindow(HWND window) {
    if (IsWindow(window)) {
        DestroyWindow(window);
    }
}

bool PlaceTopLevelWindow(HWND window, const WindowRect& rect) {
    return IsWindow(window) && SetWindowPos(window, nullptr, rect.left, rect.top, rect.width,
                                            rect.height, SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

std::vector<std::string> TopLevelWindowTitles() {
    std::vector<std::string> titles;
    const std::vector<HWND> windows = TopLevelWindows();
    // Bottom first: the last one lies on top, as the last opened does.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        titles.push_back(TextOf(ReadTitle, *it));
    }
    return titles;
}

HWND FindTopLevelWindow(std::string_view titlePart) {
    const std::vector<HWND> windows = TopLevelWindows();
    HWND otherProcesses = nullptr;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (TextOf(ReadTitle, *it).find(titlePart) == std::string::npos) {
            continue;
        }
        if (win32::WindowOfThisProcess(*it)) {
            return *it;
        }
        if (otherProcesses == nullptr) {
            otherProcesses = *it;
        }
    }
    return otherProcesses;
}

std::string WindowTitle(HWND window) {
    return IsWindow(window) ? TextOf(ReadTitle, window) : std::string();
}

std::string WindowClassName(HWND window) {
    return IsWindow(window) ? TextOf(ReadClassName, window) : std::string();
}

HWND WindowAtScreenPoint(Point screen) {
    const HWND under = WindowFromPoint(POINT{screen.x, screen.y});
    const HWND topLevel = under != nullptr ? GetAncestor(under, GA_ROOT) : nullptr;
    // The desktop itself is not one of its windows.
    return topLevel == GetDesktopWindow() ? nullptr : topLevel;
}

Point ClientToScreenPoint(HWND window, Point client) {
    POINT point{client.x, client.y};
    if (!IsWindow(window) || !ClientToScreen(window, &point)) {
        return client;
    }
    return {point.x, point.y};
}

std::intptr_t SendWindowMessage(HWND window, UINT message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
    if (!IsWindow(window)) {
        return 0;
    }
    procedureFailure = nullptr;
    const LRESULT answer = SendMessageA(window, message, wParam, lParam);
    if (procedureFailure) {
        std::rethrow_exception(std::exchange(procedureFailure, nullptr));
    }
    return answer;
}

} // namespace platform
