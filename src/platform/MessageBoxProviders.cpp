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

class ScriptProvider final : public MessageBoxProvider {
public:
    explicit ScriptProvider(const std::string& answers) {
        std::stringstream list(answers);
        for (std::string name; std::getline(list, name, ',');) {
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
        int answer = DefaultButton(box.type);
        // A box with one button asks nothing, so it takes no scripted answer: a
        // script names only the answers to real questions.
        m_unanswered = offered.size() > 1 && m_next >= m_answers.size();
        if (offered.size() > 1 && m_next < m_answers.size()) {
            const std::string& name = m_answers[m_next++];
            const int id = ButtonId(name);
            if (std::find(offered.begin(), offered.end(), id) != offered.end()) {
                answer = id;
            } else {
                std::cerr << "  scripted answer \"" << name << "\" is not a button of this box ("
                          << ButtonChoices(box.type) << "); the default button answers\n";
            }
        }
        std::cerr << "  -> " << ButtonName(answer) << (m_unanswered ? " (no answer left)" : "")
                  << "\n";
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
        for (;;) {
            std::cout << "  " << ButtonChoices(box.type) << "? " << std::flush;
            std::string line;
            if (!std::getline(std::cin, line)) {
                m_unanswered = true;
                return DefaultButton(box.type);
            }
            for (int id : offered) {
                const std::string name = ButtonName(id);
                // An answer typed in Windows-1252 may hold bytes above 0x7F: they
                // compare as they are, never through the C library's tolower.
                if (!line.empty() && name.size() >= line.size() &&
                    EqualNoCase(line, std::string_view(name).substr(0, line.size()))) {
                    return id;
                }
            }
        }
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

std::unique_ptr<MessageBoxProvider> MakeProviderFromEnvironment() {
    const auto chosen = Environment("EOVRN_UI");
    const bool console = chosen ? *chosen == "console" : StandardInputIsTerminal();
    if (console) {
        return MakeConsoleProvider();
    }
    return MakeScriptProvider(Environment("EOVRN_UI_ANSWERS").value_or(""));
}

} // namespace platform
