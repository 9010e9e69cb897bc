// ProfileModel.h - an initialization file as sections of lines, read and written back.
//
// Every line of the file is kept as it was written, so that a change touches only the
// lines it is about: comments, blank lines, lines without '=' and the spelling of names
// stay. Lines before the first section header belong to no section; no look-up sees
// them, but a rewrite keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ProfileLine {
    std::string text;   // as written, without its line end
    bool isKey = false; // "name=value", not a comment, blank line or bare word
    std::string name;   // blanks trimmed
    std::string value;  // blanks trimmed, quotes kept
};

struct ProfileSection {
    std::string header; // the "[name]" line as written; empty before the first section
    std::string name;   // blanks trimmed
    std::vector<ProfileLine> lines;
};

class ProfileModel {
public:
    static ProfileModel Parse(const std::vector<std::uint8_t>& content);
    std::string Serialize() const;

    // Section names and key names in file order; names compared without regard to case.
    std::vector<std::string> SectionNames() const;
    const ProfileSection* FindSection(std::string_view name) const;
    static std::vector<std::string> KeyNames(const ProfileSection& section);
    static const ProfileLine* FindKey(const ProfileSection& section, std::string_view key);

    // Each returns whether the file changed.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

private:
    std::vector<ProfileSection> m_sections; // the first one holds the lines before any header
    std::string m_lineEnd = "\r\n";         // as the file has it; Windows' for a new file
};

} // namespace platform
