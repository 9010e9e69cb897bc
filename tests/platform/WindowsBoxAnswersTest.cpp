// What a Windows program's box hook answers: the message boxes of its thread, keeping
// for every module whether a person chose the answer, and no other dialog.
#ifdef _WIN32

#include "platform/MessageBox.h"
#include "support/RecordingBoxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace {

class WindowsBoxAnswers : public ::testing::Test {
protected:
    void SetUp() override { platform::AnswerBoxesOfThisThread(); }
};

TEST_F(WindowsBoxAnswers, AStandingAnswerIsNoPersonsAnswer) {
    const struct {
        const char* row;
        std::function<std::unique_ptr<platform::MessageBoxProvider>()> provider;
        int answer;
        bool unanswered;
    } rows[] = {
        {"a standing Yes", platform::MakeYesProvider, IDYES, true},
        {"a scripted Yes", [] { return platform::MakeScriptProvider("Yes"); }, IDYES, false},
        {"no scripted answer left", [] { return platform::MakeScriptProvider(""); }, IDNO, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        auto previous = platform::SetMessageBoxProvider(row.provider());
        EXPECT_EQ(MessageBoxA(nullptr, "Do you want to retry?", "Box answers",
                              MB_YESNO | MB_ICONQUESTION),
                  row.answer);
        EXPECT_EQ(platform::LastBoxUnanswered(), row.unanswered);
        // A thread without an answerer shows its boxes to a person.
        bool otherThread = true;
        std::thread([&] { otherThread = platform::LastBoxUnanswered(); }).join();
        EXPECT_FALSE(otherThread);
        platform::SetMessageBoxProvider(std::move(previous));
    }
}

// A dialog of the program's own that asks for a file name, as a file dialog does, with
// Open and Cancel buttons; it ends itself after a while with kEndedItself.
constexpr INT_PTR kEndedItself = 4711;

INT_PTR CALLBACK EndsItself(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetTimer(dialog, 1, 500, nullptr);
        return TRUE;
    case WM_TIMER:
        EndDialog(dialog, kEndedItself);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
        }
        return TRUE;
    default:
        return FALSE;
    }
}

std::vector<WORD> FileNameDialog() {
    struct Control {
        WORD classAtom; // the system's button, edit and static classes
        WORD id;
        DWORD style;
        const wchar_t* text;
        short y;
    };
    const Control controls[] = {{0x0082, 0xFFFF, SS_LEFT, L"File name:", 8},
                                {0x0081, 1152, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, L"", 20},
                                {0x0080, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, L"Open", 40},
                                {0x0080, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, L"Cancel", 56}};
    std::vector<WORD> words;
    const auto dword = [&](DWORD value) {
        words.push_back(LOWORD(value));
        words.push_back(HIWORD(value));
    };
    const auto text = [&](const wchar_t* characters) {
        for (; *characters != L'\0'; ++characters) {
            words.push_back(static_cast<WORD>(*characters));
        }
        words.push_back(0);
    };
    const auto box = [&](short y) {
        for (const short value : {short{8}, y, short{140}, short{12}}) {
            words.push_back(static_cast<WORD>(value));
        }
    };
    dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    dword(0);
    words.push_back(static_cast<WORD>(std::size(controls)));
    box(0);
    words.push_back(0); // no menu
    words.push_back(0); // the dialog class
    text(L"Open");
    for (const Control& control : controls) {
        if (words.size() % 2 != 0) {
            words.push_back(0); // each control starts on a DWORD
        }
        dword(WS_CHILD | WS_VISIBLE | control.style);
        dword(0);
        box(control.y);
        words.push_back(control.id);
        words.push_back(0xFFFF);
        words.push_back(control.classAtom);
        text(control.text);
        words.push_back(0); // no creation data
    }
    return words;
}

TEST_F(WindowsBoxAnswers, ADialogThatIsNoMessageBoxIsNotAnswered) {
    RecordingBoxes boxes;
    const std::vector<WORD> dialog = FileNameDialog();
    EXPECT_EQ(DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                      reinterpret_cast<LPCDLGTEMPLATEW>(dialog.data()), nullptr,
                                      EndsItself, 0),
              kEndedItself);
    EXPECT_TRUE(boxes.Shown().empty());
    // A message box shown after it is answered as before.
    boxes.Answer(IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "Save the changes?", "Box answers", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(boxes.Shown().size(), 1U);
}

} // namespace

#endif
