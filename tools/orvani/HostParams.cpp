// HostParams.cpp - parsing the parameter arguments and building Tarnway lists.
#include "HostParams.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

// Turns command-line parameter arguments into an ordered list of entries and copies that list into
// a parameter list of the Tarnway library. Apply reads one argument, splits it at its first equals
// sign and either removes an entry or hands a string or a number to Set. Set is the one place that
// adds or replaces entries, so a name stands in the list at most once. TwList adds the entries to
// the library's list in their order, and Describe reads them back in the notation of the
// arguments. Malformed arguments throw std::invalid_argument.
std::int32_t ParseLong(const std::string& name, const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars stops at the first character it cannot use, so "12x" is caught by comparing
    // the end. It takes a minus sign but neither a leading plus nor a blank, and reports
    // 2147483648 as out of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("parameter " + name + ": \"" + text +
                                    "\" is not a 32-bit whole number");
    }
    return value;
}

void CheckName(const std::string& name, const std::string& argument) {
    if (name.empty()) {
        throw std::invalid_argument("malformed parameter \"" + argument +
                                    "\": expected NAME=TEXT, NAME:=NUMBER or -NAME");
    }
}

} // namespace

HostParams::HostParams(const std::map<std::string, std::string>& strings) {
    for (const auto& [name, value] : strings) {
        Set({name, false, value, 0});
    }
}

void HostParams::Set(HostParam param) {
    auto same = std::find_if(m_entries.begin(), m_entries.end(),
                             [&](const HostParam& entry) { return entry.name == param.name; });
    if (same != m_entries.end()) {
        *same = std::move(param);
    } else {
        m_entries.push_back(std::move(param));
    }
}

void HostParams::Apply(const std::string& argument) {
    // The first '=' divides name and text, so a text may hold more of them: "A=b=c" sets A to
    // "b=c".
    const auto equals = argument.find('=');
    if (equals == std::string::npos) {
        if (argument.size() < 2 || argument.front() != '-') {
            // CheckName throws for an empty name, so control passes this point only with a dash
            // and at least one character after it.
            CheckName("", argument);
        }
        const std::string name = argument.substr(1);
        if (std::erase_if(m_entries, [&](const HostParam& entry) { return entry.name == name; }) ==
            0) {
            std::string names;
            for (const auto& entry : m_entries) {
                names += (names.empty() ? "" : ", ") + entry.name;
            }
            throw std::invalid_argument(
                argument + " leaves out a parameter the call would pass, but it passes no " + name +
                (names.empty() ? std::string(" (it passes none)") : " (it passes " + names + ")"));
        }
        return;
    }
    // For "N:=5" the '=' is at 2 and the colon at 1, which leaves the name "N" and the number text
    // "5". Testing equals > 0 first keeps the index from going below the start when the argument
    // begins with '='.
    if (equals > 0 && argument[equals - 1] == ':') {
        const std::string name = argument.substr(0, equals - 1);
        CheckName(name, argument);
        Set({name, true, {}, ParseLong(name, argument.substr(equals + 1))});
        return;
    }
    const std::string name = argument.substr(0, equals);
    CheckName(name, argument);
    Set({name, false, argument.substr(equals + 1), 0});
}

// Arguments take effect in order, so a later one can replace or remove what an earlier one set.
// The first that throws ends the loop, and those before it stay applied.
void HostParams::Apply(const std::vector<std::string>& arguments) {
    for (const auto& argument : arguments) {
        Apply(argument);
    }
}

TwList::TwList() : m_list(TwCreateParamList()) {
    if (!m_list) {
        throw std::runtime_error("Tarnway could not create a parameter list");
    }
}

TwList::TwList(const HostParams& params) : TwList() {
    for (const auto& entry : params.Entries()) {
        const TW_BOOL added =
            entry.isLong ? TwAddLongParam(m_list, entry.name.c_str(), entry.number)
                         : TwAddStringParam(m_list, entry.name.c_str(), entry.text.c_str());
        if (!added) {
            TwFreeParamList(m_list);
            throw std::runtime_error("Tarnway refused the parameter " + entry.name);
        }
    }
}

TwList::~TwList() {
    TwFreeParamList(m_list);
}

std::vector<std::string> TwList::Describe() const {
    std::vector<std::string> lines;
    TwLong count = 0;
    TwGetParamCount(m_list, &count);
    for (int i = 0; i < count; ++i) {
        // Zeroed buffers read as empty strings if a call writes nothing into them.
        char name[256] = {};
        TwLong type = 0;
        TwGetParamName(m_list, i, name, sizeof name);
        TwGetParamType(m_list, i, &type);
        if (type == TW_TYPE_LONG) {
            TwLong value = 0;
            TwGetLongParam(m_list, i, &value);
            lines.push_back(std::string(name) + ":=" + std::to_string(value));
        } else {
            char value[256] = {};
            TwGetStringParam(m_list, i, value, sizeof value);
            lines.push_back(std::string(name) + "=" + value);
        }
    }
    return lines;
}
