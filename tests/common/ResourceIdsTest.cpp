// ResourceIdsTest.cpp - every string resource has one name, and every name its text.
//
// The names are read from the header itself, so a name added there without a text, a
// text added to the string table without a name, or a comment that no longer shows the
// start of its text fails here.
#include "common/ResourceIds.h"
#include "common/StringTable.h"
#include "support/StringResources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using eovrn::FindStringResource;

struct NamedId {
    std::string name;
    unsigned id;
    std::string commentText; // as written in the header, escapes and all
};

std::vector<NamedId> ReadNamedIds() {
    std::ifstream header(EOVRN_SOURCE_DIR "/src/common/ResourceIds.h", std::ios::binary);
    EXPECT_TRUE(header) << "cannot read ResourceIds.h";
    static const std::regex declaration(
        R"re(^inline constexpr UINT (\w+) = (0x[0-9A-Fa-f]+|\d+); +// "(.*)"$)re");
    std::vector<NamedId> names;
    std::string line;
    while (std::getline(header, line)) {
        std::smatch match;
        if (line.starts_with("inline constexpr UINT")) {
            EXPECT_TRUE(std::regex_match(line, match, declaration)) << "not in the form: " << line;
            if (!match.empty()) {
                names.push_back(
                    {match[1], static_cast<unsigned>(std::stoul(match[2], nullptr, 0)), match[3]});
            }
        }
    }
    return names;
}

// The comment's text with the escapes of a C string literal resolved, and whether the
// header cut it short ("...").
std::pair<std::string, bool> Unescape(const std::string& written) {
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] != '\\' || i + 1 == written.size()) {
            text += written[i];
            continue;
        }
        const char next = written[++i];
        if (next == 'n') {
            text += '\n';
        } else if (next == 'x') {
            text += static_cast<char>(std::stoi(written.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += next;
        }
    }
    const bool cut = written.ends_with("...");
    if (cut) {
        text.resize(text.size() - 3);
    }
    return {text, cut};
}

TEST(ResourceIdsTest, EveryNameHasItsTextAndTheStartOfItBesideIt) {
    const auto names = ReadNamedIds();
    ASSERT_FALSE(names.empty());
    for (const auto& named : names) {
        SCOPED_TRACE(named.name);
        const char* text = FindStringResource(named.id);
        ASSERT_NE(text, nullptr) << "no text in the string table for id " << named.id;
        const auto [shown, cut] = Unescape(named.commentText);
        if (cut) {
            EXPECT_TRUE(std::string(text).starts_with(shown)) << text;
        } else {
            EXPECT_EQ(shown, text);
        }
    }
}

TEST(ResourceIdsTest, EveryTextHasExactlyOneName) {
    std::map<unsigned, std::string> nameOf;
    for (const auto& named : ReadNamedIds()) {
        SCOPED_TRACE(named.name);
        const auto [it, added] = nameOf.emplace(named.id, named.name);
        EXPECT_TRUE(added) << "id " << named.id << " is also named " << it->second;
    }
    for (const StringResource& resource : AllStringResources()) {
        EXPECT_TRUE(nameOf.contains(resource.id))
            << "string resource " << resource.id << " has no name";
    }
}

TEST(ResourceIdsTest, NamesInCodeAreTheNumbersOfTheirTexts) {
    // The clash this header ended: two texts that both once went by one name.
    EXPECT_STREQ(FindStringResource(IDM_NOT_NODE_CIRCUIT_OR_TYPE_CIRCUIT),
                 "Only Node Control Software or Circuit or Type Circuit  is allowed.");
    EXPECT_STREQ(FindStringResource(IDM_NOT_NODE_OR_CIRCUIT),
                 "Aspect is not of Type Node Control Software or Circuit.");
}

} // namespace
