// MessageBoxProviders.cpp - the console and the script message-box providers.
#include "platform/MessageBoxProviders.h"

#include "platform/AsciiText.h"
#include "platform/Codepage.h"
#include "platform/Environment.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

// Answers boxes in three ways: from a scripted list, from a person at the terminal, or with a
// standing yes; the environment chooses between the first two. Each provider prints the box, works
// out its buttons from the type, closes a one-button box at once and otherwise returns a button
// the box offers. Each also sets its unanswered flag anew for every box, so LastBoxUnanswered has
// to be asked before the next box is shown.
void PrintBox(std::ostream& out, const MessageBoxRequest& box) {
    out << "[" << Cp1252ToUtf8(box.title) << "] " << Cp1252ToUtf8(box.text) << "\n";
}

std::string ButtonChoices(UINT type) {
    std::string choices;
    for (int id : Buttons(type)) {
        choices += choices.empty() ? "" : "/";
        choices += ButtonName(id);
    }
    return choices;
}

bool Offers(const std::vector<int>& offered, int id) {
    return std::find(offered.begin(), offered.end(), id) != offered.end();
}

// The line under a box that says how it was closed and, when nobody chose the
// answer, why it is the one it is.
void PrintAnswer(std::ostream& out, int answer, const char* why = nullptr) {
    out << "  -> " << ButtonName(answer);
    if (why != nullptr) {
        out << " (" << why << ")";
    }
    out << "\n";
}

class ScriptProvider final : public MessageBoxProvider {
public:
    explicit ScriptProvider(const std::string& answers) {
        std::stringstream list(answers);
        for (std::string name; std::getline(list, name, ',');) {
            // A word of spaces only gives npos here and is erased whole; the next line then adds 1
            // to npos, which wraps to 0 and erases nothing more. Such words are dropped and use up
            // no box's turn: "Yes, ,No" holds two answers.
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            if (!name.empty()) {
                m_answers.push_back(name);
            }
        }
    }

    int Answer(const MessageBoxRequest& box) override {
        PrintBox(std::cerr, box);
        const auto offered = Buttons(box.type);
        // Cleared before the one-button return below, or that box would report the state of the
        // box before it.
        m_unanswered = false;
        // A box with one button asks nothing, so it takes no scripted answer: a
        // script names only the answers to real questions.
        if (offered.size() == 1) {
            PrintAnswer(std::cerr, offered.front());
            return offered.front();
        }
        const char* why = "no answer left: the safe answer";
        if (m_next < m_answers.size()) {
            // The position moves on even when the word does not fit, so a wrong word costs one box
            // and does not block the rest. With "Retry,Yes" and two MB_YESNO boxes, the first
            // takes No as unanswered and the second takes Yes.
            const std::string& name = m_answers[m_next++];
            const int id = ButtonId(name);
            // A word that names no button has id 0, which no box offers, so it is turned down here
            // just like a button of another box.
            if (Offers(offered, id)) {
                PrintAnswer(std::cerr, id);
                return id;
            }
            std::cerr << "  scripted answer \"" << name << "\" is not a button of this box ("
                      << ButtonChoices(box.type) << ")\n";
            why = "not answered: the safe answer";
        }
        // Nobody answered: never the default, which may be Yes to a delete.
        m_unanswered = true;
        const int answer = SafeButton(box.type);
        PrintAnswer(std::cerr, answer, why);
        return answer;
    }
    bool LastBoxUnanswered() const override { return m_unanswered; }

private:
    std::vector<std::string> m_answers;
    std::size_t m_next = 0;
    bool m_unanswered = false;
};

class ConsoleProvider final : public MessageBoxProvider {
public:
    bool LastBoxUnanswered() const override { return m_unanswered; }

    int Answer(const MessageBoxRequest& box) override {
        PrintBox(std::cout, box);
        const auto offered = Buttons(box.type);
        m_unanswered = false;
        if (offered.size() == 1) {
            std::cout << "  (" << ButtonName(offered.front()) << ")\n";
            return offered.front();
        }
        const int byEnter = DefaultButton(box.type);
        // Asks again until the line fits a button, is empty or cannot be read.
        for (;;) {
            std::cout << "  " << ButtonChoices(box.type) << " (Enter: " << ButtonName(byEnter)
                      << ")? " << std::flush;
            std::string line;
            // Once input has ended, every further read fails too, so the loop has to be left here
            // or it would print the prompt forever.
            if (!std::getline(std::cin, line)) {
                m_unanswered = true;
                const int answer = SafeButton(box.type);
                std::cout << "\n";
                PrintAnswer(std::cout, answer, "end of input: the safe answer");
                return answer;
            }
            // The carriage return is trimmed as well, so that an empty line ending in CR LF still
            // counts as Enter.
            line.erase(0, line.find_first_not_of(" \t\r"));
            line.erase(line.find_last_not_of(" \t\r") + 1);
            // This has to come before the prefix search, where an empty line would match the first
            // button instead of the default. The flag stays false, since pressing Enter is a
            // person's choice.
            if (line.empty()) {
                return byEnter;
            }
            // The first button that begins with the typed text wins. Within each set that Buttons
            // returns the first letters differ, so one letter is enough: "n" on Yes/No/Cancel
            // gives IDNO.
            for (int id : offered) {
                const std::string name = ButtonName(id);
                // An answer typed in Windows-1252 may hold bytes above 0x7F: they
                // compare as they are, never through the C library's tolower.
                if (name.size() >= line.size() &&
                    EqualNoCase(line, std::string_view(name).substr(0, line.size()))) {
                    return id;
                }
            }
            std::cout << "  \"" << line << "\" is none of " << ButtonChoices(box.type) << "\n";
        }
    }

private:
    bool m_unanswered = false;
};

class YesProvider final : public MessageBoxProvider {
public:
    bool LastBoxUnanswered() const override { return m_unanswered; }

    int Answer(const MessageBoxRequest& box) override {
        PrintBox(std::cerr, box);
        const auto offered = Buttons(box.type);
        // Set for every box with a choice, even when the answer is Yes, because the yes was given
        // before the question was known.
        m_unanswered = offered.size() > 1;
        if (!m_unanswered) {
            PrintAnswer(std::cerr, offered.front());
            return offered.front();
        }
        // The order matters only where a box offers several of these; as it stands, MB_OKCANCEL
        // gives OK, while MB_RETRYCANCEL and MB_ABORTRETRYIGNORE give Retry.
        for (int yes : {IDYES, IDOK, IDRETRY}) {
            if (Offers(offered, yes)) {
                PrintAnswer(std::cerr, yes, "yes to every question");
                return yes;
            }
        }
        const int answer = SafeButton(box.type);
        PrintAnswer(std::cerr, answer, "no yes among the buttons: the safe answer");
        return answer;
    }

private:
    bool m_unanswered = false;
};

} // namespace

std::unique_ptr<MessageBoxProvider> MakeScriptProvider(std::string answers) {
    return std::make_unique<ScriptProvider>(answers);
}

std::unique_ptr<MessageBoxProvider> MakeConsoleProvider() {
    return std::make_unique<ConsoleProvider>();
}

std::unique_ptr<MessageBoxProvider> MakeYesProvider() {
    return std::make_unique<YesProvider>();
}

std::unique_ptr<MessageBoxProvider> MakeProviderFromEnvironment() {
    const auto chosen = Environment("EOVRN_UI");
    // A set EOVRN_UI overrides the terminal test, and any value other than exactly "console"
    // selects the script.
    const bool console = chosen ? *chosen == "console" : StandardInputIsTerminal();
    if (console) {
        return MakeConsoleProvider();
    }
    // Without scripted answers the list is empty, so every box with a choice takes its safe button
    // and counts as unanswered.
    return MakeScriptProvider(Environment("EOVRN_UI_ANSWERS").value_or(""));
}

} // namespace platform
