// ProfileModel.cpp - reading an initialization file into sections and writing it back.
#include "platform/ProfileModel.h"

#include "platform/AsciiText.h"

#include <algorithm>

namespace platform {
namespace {

// Blanks as profile files know them; 0x1A is the end-of-file mark old editors left.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsHeader(std::string_view trimmed) {
    return !trimmed.empty() && trimmed.front() == '[';
}

ProfileSection MakeSection(std::string header) {
    ProfileSection section;
    std::string_view inner = Trim(header);
    inner.remove_prefix(1);
    if (std::size_t close = inner.rfind(']'); close != std::string_view::npos)
        inner = inner.substr(0, close);
    section.name = Trim(inner);
    section.header = std::move(header);
    return section;
}

ProfileLine MakeLine(std::string text) {
    ProfileLine line;
    std::string_view trimmed = Trim(text);
    std::size_t equals = trimmed.find('=');
    if (!trimmed.empty() && trimmed.front() != ';' && equals != std::string_view::npos) {
        line.isKey = true;
        line.name = Trim(trimmed.substr(0, equals));
        line.value = Trim(trimmed.substr(equals + 1));
    }
    line.text = std::move(text);
    return line;
}

ProfileLine MakeKeyLine(std::string_view name, std::string_view value) {
    std::string text(name);
    text += '=';
    text += value;
    return MakeLine(std::move(text));
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Every carriage return before the line end goes with it: a line left ending in
        // one would read differently once written back with the file's line end.
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// The first section or key of that name, as const as the container it is found in.
// A name asked for is trimmed as the names in the file are, so that a section or key
// written under it is found again under it.
template <typename Sections> auto FindSectionIn(Sections& sections, std::string_view name) {
    const std::string_view wanted = Trim(name);
    auto found = std::find_if(sections.begin() + 1, sections.end(),
                              [&](const ProfileSection& s) { return EqualNoCase(s.name, wanted); });
    return found == sections.end() ? nullptr : &*found;
}

template <typename Section> auto FindKeyIn(Section& section, std::string_view key) {
    const std::string_view wanted = Trim(key);
    auto found =
        std::find_if(section.lines.begin(), section.lines.end(),
                     [&](const ProfileLine& l) { return l.isKey && EqualNoCase(l.name, wanted); });
    return found == section.lines.end() ? nullptr : &*found;
}

} // namespace

ProfileModel ProfileModel::Parse(const std::vector<std::uint8_t>& content) {
    std::string_view text(reinterpret_cast<const char*>(content.data()), content.size());
    ProfileModel model;
    if (std::size_t newline = text.find('\n'); newline != std::string_view::npos)
        model.m_lineEnd = newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
    model.m_sections.emplace_back();
    for (std::string& line : SplitLines(text)) {
        if (IsHeader(Trim(line)))
            model.m_sections.push_back(MakeSection(std::move(line)));
        else
            model.m_sections.back().lines.push_back(MakeLine(std::move(line)));
    }
    return model;
}

std::string ProfileModel::Serialize() const {
    std::string text;
    for (const ProfileSection& section : m_sections) {
        if (!section.header.empty())
            text += section.header + m_lineEnd;
        for (const ProfileLine& line : section.lines)
            text += line.text + m_lineEnd;
    }
    return text;
}

std::vector<std::string> ProfileModel::SectionNames() const {
    std::vector<std::string> names;
    for (auto section = m_sections.begin() + 1; section != m_sections.end(); ++section)
        names.push_back(section->name);
    return names;
}

const ProfileSection* ProfileModel::FindSection(std::string_view name) const {
    return FindSectionIn(m_sections, name);
}

std::vector<std::string> ProfileModel::KeyNames(const ProfileSection& section) {
    std::vector<std::string> names;
    for (const ProfileLine& line : section.lines) {
        // An empty name would end the NUL-separated list early.
        if (line.isKey && !line.name.empty())
            names.push_back(line.name);
    }
    return names;
}

const ProfileLine* ProfileModel::FindKey(const ProfileSection& section, std::string_view key) {
    return FindKeyIn(section, key);
}

bool ProfileModel::SetValue(std::string_view section, std::string_view key,
                            std::string_view value) {
    ProfileSection* target = FindSectionIn(m_sections, section);
    if (target == nullptr) {
        // Appended rather than "[" + name + "]": GCC 12 at -O3 takes that sum for an
        // overlapping copy (a false -Wrestrict).
        std::string header = "[";
        header.append(Trim(section)).append("]");
        target = &m_sections.emplace_back(MakeSection(header));
        target->lines.push_back(MakeKeyLine(Trim(key), value));
        return true;
    }
    if (ProfileLine* line = FindKeyIn(*target, key)) {
        ProfileLine replacement = MakeKeyLine(line->name, value);
        if (replacement.text == line->text)
            return false;
        *line = std::move(replacement);
        return true;
    }
    // After the section's last line that is not blank, so that the blank lines that
    // part it from the next section stay where they are.
    auto last = std::find_if(target->lines.rbegin(), target->lines.rend(),
                             [](const ProfileLine& l) { return !Trim(l.text).empty(); });
    target->lines.insert(last.base(), MakeKeyLine(Trim(key), value));
    return true;
}

bool ProfileModel::RemoveKey(std::string_view section, std::string_view key) {
    ProfileSection* target = FindSectionIn(m_sections, section);
    if (target == nullptr)
        return false;
    return std::erase_if(target->lines, [&](const ProfileLine& l) {
               return l.isKey && EqualNoCase(l.name, Trim(key));
           }) > 0;
}

bool ProfileModel::RemoveSection(std::string_view section) {
    auto first = m_sections.begin() + 1;
    auto removed = std::remove_if(first, m_sections.end(), [&](const ProfileSection& s) {
        return EqualNoCase(s.name, Trim(section));
    });
    bool changed = removed != m_sections.end();
    m_sections.erase(removed, m_sections.end());
    return changed;
}

} // namespace platform
