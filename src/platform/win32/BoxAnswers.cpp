// BoxAnswers.cpp - the thread's message boxes answered by the provider, and whether
// the last of them was answered by a person.
#include "platform/MessageBox.h"
#include "platform/MessageBoxProviders.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

std::string BoxWindowText(HWND window) {
    std::array<char, 4096> text{};
    const int length = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    return std::string(text.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
}

// A message box is a dialog that user32 runs itself: other dialogs (a file dialog, a
// program's own) have the same window class but their procedure in another module, and
// are not boxes to answer.
bool IsMessageBox(HWND window) {
    std::array<char, 16> name{};
    GetClassNameA(window, name.data(), static_cast<int>(name.size()));
    if (std::strcmp(name.data(), "#32770") != 0) {
        return false;
    }
    // Asked in the dialog's own character set, the procedure is its address, not a
    // translating stand-in.
    const LONG_PTR procedure = IsWindowUnicode(window) ? GetWindowLongPtrW(window, DWLP_DLGPROC)
                                                       : GetWindowLongPtrA(window, DWLP_DLGPROC);
    HMODULE owner = nullptr;
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<const char*>(procedure), &owner) &&
           owner == GetModuleHandleA("user32.dll");
}

// The box's text: its longest static text (the other static holds the icon).
BOOL CALLBACK NoteStaticText(HWND child, LPARAM found) {
    std::array<char, 16> name{};
    GetClassNameA(child, name.data(), static_cast<int>(name.size()));
    if (_stricmp(name.data(), "Static") == 0) {
        std::string text = BoxWindowText(child);
        auto& longest = *reinterpret_cast<std::string*>(found);
        if (text.size() > longest.size()) {
            longest = std::move(text);
        }
    }
    return TRUE;
}

// The box's icon control: the static that shows an icon.
BOOL CALLBACK NoteIconControl(HWND child, LPARAM found) {
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
    }
    return TRUE;
}

// The icon a box shows is one of the system's shared icons, the one its type names.
UINT IconOf(HWND box) {
    HWND control = nullptr;
    EnumChildWindows(box, NoteIconControl, reinterpret_cast<LPARAM>(&control));
    if (control == nullptr) {
        return 0;
    }
    const auto shown = reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0));
    const struct {
        WORD resource;
        UINT icon;
    } icons[] = {{32513, MB_ICONHAND}, {32514, MB_ICONQUESTION}, {32515, MB_ICONEXCLAMATION},
                 {32516, MB_ICONASTERISK}};
    for (const auto& known : icons) {
        if (shown != nullptr && shown == LoadIconA(nullptr, MAKEINTRESOURCEA(known.resource))) {
            return known.icon;
        }
    }
    return 0;
}

// The default button: the one drawn as the default, else the one the dialog names.
int DefaultButtonOf(HWND box, const std::vector<int>& buttons) {
    for (const int id : buttons) {
        const HWND button = GetDlgItem(box, id);
        if (button != nullptr &&
            (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            return id;
        }
    }
    const LRESULT defaultId = SendMessageA(box, DM_GETDEFID, 0, 0);
    return HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : 0;
}

// The box's type from its buttons, its default button and its icon.
UINT TypeOf(HWND box) {
    const auto has = [&](int id) { return GetDlgItem(box, id) != nullptr; };
    UINT type = MB_OK;
    if (has(IDABORT)) {
        type = MB_ABORTRETRYIGNORE;
    } else if (has(IDYES)) {
        type = has(IDCANCEL) ? MB_YESNOCANCEL : MB_YESNO;
    } else if (has(IDRETRY)) {
        type = MB_RETRYCANCEL;
    } else if (has(IDCANCEL)) {
        type = MB_OKCANCEL;
    }
    const std::vector<int> buttons = Buttons(type);
    const int defaultButton = DefaultButtonOf(box, buttons);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == defaultButton) {
            type |= static_cast<UINT>(i) << 8;
        }
    }
    return type | IconOf(box);
}

thread_local HHOOK t_hook = nullptr;
constexpr UINT_PTR kAnswerTimer = 0xE0B0;

// The boxes a module shows may be answered by another module of the process, with a
// copy of this layer of its own (orvani.exe answers the boxes of eovrnasi.dll), whose
// provider is the one that knows whether a person chose the answer. So the answerer
// keeps that on a message-only window of its thread, which every module finds.
constexpr char kAnswererTitle[] = "EovrnBoxAnswerer";
constexpr char kUnansweredProperty[] = "EovrnLastBoxUnanswered";
thread_local HWND t_answerer = nullptr;

HWND AnswererOfThisThread() {
    const DWORD thread = GetCurrentThreadId();
    for (HWND window = nullptr;
         (window = FindWindowExA(HWND_MESSAGE, window, "Static", kAnswererTitle)) != nullptr;) {
        if (GetWindowThreadProcessId(window, nullptr) == thread) {
            return window;
        }
    }
    return nullptr;
}

// The box, once its dialog is set up: the box activates while it sets its buttons up
// (its focus goes to the default button), so it is read when its thread next waits.
void CALLBACK AnswerSetUpBox(HWND box, UINT, UINT_PTR timer, DWORD) {
    KillTimer(box, timer);
    MessageBoxRequest request;
    request.title = BoxWindowText(box);
    EnumChildWindows(box, NoteStaticText, reinterpret_cast<LPARAM>(&request.text));
    request.type = TypeOf(box);
    const int answer = ShowMessageBox(request);
    // Made with the first box, so that a run that shows none makes no window.
    if (t_answerer == nullptr) {
        t_answerer = CreateWindowExA(0, "Static", kAnswererTitle, 0, 0, 0, 0, 0, HWND_MESSAGE,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    if (ProcessMessageBoxProvider().LastBoxUnanswered()) {
        SetPropA(t_answerer, kUnansweredProperty, reinterpret_cast<HANDLE>(1));
    } else {
        RemovePropA(t_answerer, kUnansweredProperty);
    }
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
}

LRESULT CALLBACK AnswerBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        if (IsMessageBox(box) && GetPropA(box, "EovrnAnswered") == nullptr) {
            SetPropA(box, "EovrnAnswered", reinterpret_cast<HANDLE>(1));
            SetTimer(box, kAnswerTimer, USER_TIMER_MINIMUM, AnswerSetUpBox);
        }
    }
    return CallNextHookEx(t_hook, code, wParam, lParam);
}

} // namespace

void AnswerBoxesOfThisThread() {
    if (t_hook == nullptr) {
        t_hook = SetWindowsHookExA(WH_CBT, AnswerBox, nullptr, GetCurrentThreadId());
    }
}

// A box of this thread that no answerer closed was answered by a person.
bool LastBoxUnanswered() {
    const HWND answerer = AnswererOfThisThread();
    return answerer != nullptr && GetPropA(answerer, kUnansweredProperty) != nullptr;
}

} // namespace platform
