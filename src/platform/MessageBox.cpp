// MessageBox.cpp - boxes through the process's provider, with the transcript.
#include "platform/MessageBox.h"

#include "platform/AsciiText.h"
#include "platform/Codepage.h"
#include "platform/Environment.h"
#include "platform/MessageBoxProviders.h"
#include "platform/Transcript.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <span>

namespace platform {
namespace {

// Keeps the one message-box provider of the process and sends each box through it: ShowMessageBox
// gets the answer first and then writes the box with that answer to the transcript. The button
// functions turn a box's type bits into button ids and names, and the providers build on them to
// offer and check answers. A reference from ProcessMessageBoxProvider lasts only until
// SetMessageBoxProvider's returned pointer is destroyed.
struct ButtonInfo {
    int id;
    const char* name;
};
constexpr std::array<ButtonInfo, 7> kButtons = {{{IDOK, "OK"},
                                                 {IDCANCEL, "Cancel"},
                                                 {IDABORT, "Abort"},
                                                 {IDRETRY, "Retry"},
                                                 {IDIGNORE, "Ignore"},
                                                 {IDYES, "Yes"},
                                                 {IDNO, "No"}}};

// A static inside the function is made on first use, so the slot is ready even for a caller that
// runs during static initialisation.
std::unique_ptr<MessageBoxProvider>& CurrentProvider() {
    static std::unique_ptr<MessageBoxProvider> provider;
    return provider;
}

} // namespace

MessageBoxProvider& ProcessMessageBoxProvider() {
    auto& provider = CurrentProvider();
    if (!provider) {
        provider = MakeProviderFromEnvironment();
    }
    return *provider;
}

// The list is never empty, since an unknown type counts as OK alone; DefaultButton and SafeButton
// rely on that when they call front().
std::vector<int> Buttons(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int DefaultButton(UINT type) {
    const auto buttons = Buttons(type);
    // The default-button bits give a zero-based index: MB_YESNO with MB_DEFBUTTON2 has 0x100,
    // shifted to 1, so IDNO. MB_DEFBUTTON3 on that box gives 2, past the end, and falls back to
    // IDYES.
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int SafeButton(UINT type) {
    const auto buttons = Buttons(type);
    for (int safe : {IDCANCEL, IDNO, IDABORT}) {
        if (std::find(buttons.begin(), buttons.end(), safe) != buttons.end()) {
            return safe;
        }
    }
    return buttons.front();
}

const char* ButtonName(int id) {
    for (const auto& button : kButtons) {
        if (button.id == id) {
            return button.name;
        }
    }
    return "None";
}

int ButtonId(std::string_view name) {
    for (const auto& button : kButtons) {
        if (EqualNoCase(name, button.name)) {
            return button.id;
        }
    }
    return 0;
}

std::unique_ptr<MessageBoxProvider> SetMessageBoxProvider(std::unique_ptr<MessageBoxProvider> p) {
    auto previous = std::move(CurrentProvider());
    // Setting null empties the slot, so the next box makes a provider from the environment again.
    CurrentProvider() = std::move(p);
    return previous;
}

void ReportHelpRequest(const std::string& helpFile, unsigned long context) {
    std::fprintf(stderr, "[help] %s, context %lu\n", Cp1252ToUtf8(helpFile).c_str(), context);
    AppendTranscript({{"help", Cp1252ToUtf8(helpFile)}, {"context", context}});
}

int ShowMessageBox(const MessageBoxRequest& box) {
    const int answer = ProcessMessageBoxProvider().Answer(box);
    AppendTranscript({{"title", Cp1252ToUtf8(box.title)},
                      {"text", Cp1252ToUtf8(box.text)},
                      {"type", box.type},
                      {"answer", ButtonName(answer)}});
    return answer;
}

} // namespace platform
