// MessageBox.h - message boxes through one provider.
//
// `console` asks on the terminal; `script` answers from EOVRN_UI_ANSWERS
// (comma-separated button names OK, Cancel, Yes, No, Abort, Retry, Ignore, used in
// order by the boxes that offer a choice; a box with only an OK button takes none)
// and is chosen when standard input is not a terminal, so no box ever blocks an
// unattended run. EOVRN_UI selects one by name. A question that nobody answers (the
// answers ran out, a scripted word is no button of the box, the terminal's input
// ended) takes its safe answer: the button that changes nothing (SafeButton), never
// the box's default, which may be Yes to a delete; it is reported as unanswered.
// When EOVRN_UI_TRANSCRIPT names a file, every box shown is appended to it as one
// JSON line {"title":…, "text":…, "type":<number>, "answer":"Yes"}.
// Texts are Windows-1252 here and UTF-8 on the terminal and in the transcript.
#pragma once

#include "platform/WinTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MessageBoxRequest {
    std::string title; // Windows-1252
    std::string text;  // Windows-1252
    UINT type = MB_OK;
};

class MessageBoxProvider {
public:
    virtual ~MessageBoxProvider() = default;
    // The id of the button that closes the box (IDOK, IDYES, …).
    virtual int Answer(const MessageBoxRequest& box) = 0;
    // True when the last box offered a choice and no person chose its answer: it
    // took its safe answer because the scripted answers were used up, a scripted
    // word was no button of it or the terminal's input ended, or it took a standing
    // answer given for every question (MakeYesProvider).
    virtual bool LastBoxUnanswered() const { return false; }
};

// Replaces the process's provider (tests); returns the one it replaced.
std::unique_ptr<MessageBoxProvider> SetMessageBoxProvider(std::unique_ptr<MessageBoxProvider> p);

// A provider that answers the boxes offering a choice from a comma-separated list
// of button names, in order, then with each box's safe button; it shows every
// box on standard error.
std::unique_ptr<MessageBoxProvider> MakeScriptProvider(std::string answers);
// A provider that shows each box on the terminal and reads the answer there: a
// button's name or its first letters, or an empty line for the box's default
// button, as Enter presses it; the end of input gives the safe button.
std::unique_ptr<MessageBoxProvider> MakeConsoleProvider();
// A provider for a person who said Yes beforehand to every question of a command:
// each box that offers a choice is answered with Yes, else OK, else Retry, and
// reported as unanswered, so that a question asked again and again (retry?) is
// still asked a bounded number of times. Boxes are shown on standard error.
std::unique_ptr<MessageBoxProvider> MakeYesProvider();

// The button ids a box type offers, in order, the default one and the safe one:
// Cancel where the box has it, else No, else Abort, else OK.
std::vector<int> Buttons(UINT type);
int DefaultButton(UINT type);
int SafeButton(UINT type);
const char* ButtonName(int id);      // "OK", "Cancel", "Yes", …
int ButtonId(std::string_view name); // 0 when not a button name

// Whether the last box offered a choice and nobody answered it (see the provider).
// Code that would ask the same question again and again asks it a bounded number of
// times when nobody answers.
bool LastBoxUnanswered();

// The help engine's requests reach the person the way boxes do: on the terminal and
// in the transcript as {"help":<file>, "context":<number>}.
void ReportHelpRequest(const std::string& helpFile, unsigned long context);

// Shows a box through the provider and records it in the transcript; returns the
// button id.
int ShowMessageBox(const MessageBoxRequest& box);

} // namespace platform

#ifdef _WIN32
namespace platform {
// The boxes are Windows's own there (MessageBoxA). A program that runs unattended (the
// host simulator) has the boxes its thread shows, its own and its modules', answered
// by the provider as they open: each box, found by a hook of the thread's windows, is
// read (title, text, buttons, default button), passed to ShowMessageBox, and closed
// with the button the provider chose. The type a box shows to the provider has its
// buttons and default button, not its icon, which the dialog does not tell.
// LastBoxUnanswered there says what the answering provider said of the last box of
// the calling thread, whichever module of the process answers it (orvani.exe answers
// eovrnasi.dll's); a thread without an answerer has its boxes answered by a person.
void AnswerBoxesOfThisThread();
} // namespace platform
#else
// The library's boxes: through the provider (ShowMessageBox). On Windows they are
// Windows's own.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
#endif
