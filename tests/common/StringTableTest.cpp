// StringTableTest.cpp - texts of the string table, its id ranges and its format strings.
#include "common/StringTable.h"
#include "support/StringResources.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

using eovrn::FindStringResource;

// Looks texts up by id and compares them byte for byte with literal samples, then probes ids that
// must have none. Further tests walk the whole list from AllStringResources to hold ids to fixed
// ranges and percent signs to a small directive grammar. That grammar check is a helper of its
// own, so it is tested against good and bad strings too.
struct ExpectedText {
    unsigned id;
    const char* text;
};

// The doubled blanks, spaced-out letters and trailing spaces belong to the texts: EXPECT_STREQ
// compares them exactly, so tidying a literal here breaks the test.
const ExpectedText kExpectedTexts[] = {
    {2, "Mapping file \"%s\" does not exist. You can not work with this project."},
    {7, "Could not open  file \"%s\".  "},
    {75, "Do you really want to update parameters for %s of object %s? \nUpdate Dependent TC "
         "Symbols is switched  \"%s\"  and Update TC Connections is switched  \"%s\"."},
    {80, "Potential problems in retrieving parameter values recognized during Update Parameter. "
         "\n Number of potential problems : \"%s\" \n Do you want to inspect the log file  %s "
         "\\ parqdl.log  ?"},
    {132, "Delete option for nodes or circuits or type circuits is set.\n\nDo you want to  d e l "
          "e t e  the project nevertheless?"},
    {159, "Could not connect to Administrative Data Base."},
    {196, "Lock file for the project\xB4"
          "s mapping file exists. Probably the mapping file is currently locked by another "
          "user/client."},
    {224, "GenerateDB on Project TMX Defaults  is not yet implemented."},
    {1002, "c:\\tessarenv"},
    {1023, "Orvani - LPS"},
    {2060, "finstance"},
    {0x6901, "%s #%05u"},
    {0x690e, "An unspecified error occurred."},
    {0x691b, "The end of file is reached"},
    {57347, "HELP"},
    {0xE010, " - Type Circuit: "},
};

TEST(StringTableTest, RepresentativeIdsHaveTheirExactTexts) {
    for (const auto& expected : kExpectedTexts) {
        SCOPED_TRACE(expected.id);
        const char* text = FindStringResource(expected.id);
        // A null ends the whole test, so the rows after it are not checked in that run.
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, expected.text);
    }
}

TEST(StringTableTest, TextsKeepTheirSingleBytesAndEscapes) {
    // Windows-1252 acute accent, not a UTF-8 sequence.
    const std::string lockText = FindStringResource(196);
    // The prefix is 25 characters long, at indexes 0 to 24, which puts the accent at index 25.
    ASSERT_EQ(lockText.compare(0, 25, "Lock file for the project"), 0);
    // Where plain char is signed the byte would compare as -76, hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(lockText.at(25)), 0xB4u);
    // UTF-8 writes this accent as C2 B4, so a C2 would show that the table had been re-encoded.
    EXPECT_EQ(lockText.find('\xC2'), std::string::npos);

    // The default environment directory holds one backslash.
    EXPECT_EQ(std::strlen(FindStringResource(1002)), 12u);
}

TEST(StringTableTest, IdsWithoutTextGiveNull) {
    // Some of these are gaps inside a known range, such as 12; others sit just past an entry or a
    // limit, such as 0x6902 and 0xE013.
    const unsigned missing[] = {0,      12,     118,    231,    1000,       2047,
                                0x6900, 0x6902, 0xE000, 0xE013, 0xFFFFFFFFu};
    for (unsigned id : missing) {
        EXPECT_EQ(FindStringResource(id), nullptr) << id;
    }
}

// Both ends of a range count. Lying in a range does not promise a text: 12 passes here and still
// finds null.
bool InKnownRange(unsigned id) {
    return (id >= 1 && id <= 999) || (id >= 1000 && id <= 2999) || (id >= 0x6900 && id <= 0x69FF) ||
           (id >= 0xE000 && id <= 0xE012);
}

TEST(StringTableTest, EveryIdLiesInAKnownRangeAndEveryTextIsNonEmpty) {
    for (const auto& [id, text] : AllStringResources()) {
        EXPECT_TRUE(InKnownRange(id)) << id;
        EXPECT_GT(std::strlen(text), 0u) << id;
    }
}

// True when `text` holds only directives that the callers' arguments can satisfy:
// "%%" and "%" [-] [0] [width] [l] one of s, d, u.
bool HasOnlyWellFormedDirectives(const char* text) {
    // At the top of the loop p stands on a percent sign; the body moves it past the whole
    // directive before the next search.
    for (const char* p = std::strchr(text, '%'); p != nullptr; p = std::strchr(p, '%')) {
        ++p;
        if (*p == '%') {
            ++p;
            continue;
        }
        if (*p == '-') {
            ++p;
        }
        // This loop takes the zero flag and the width together: for "%05u" it eats "05" and leaves
        // p on 'u'. The cast is needed because isdigit is undefined for negative values, which
        // bytes like 0xB4 can be.
        while (std::isdigit(static_cast<unsigned char>(*p)) != 0) {
            ++p;
        }
        if (*p == 'l') {
            ++p;
        }
        // The terminating zero fails here as well, so a trailing "%" is refused without reading
        // past the end.
        if (*p != 's' && *p != 'd' && *p != 'u') {
            return false;
        }
        ++p;
    }
    return true;
}

TEST(StringTableTest, FormatStringsHoldOnlyWellFormedDirectives) {
    for (const auto& [id, text] : AllStringResources()) {
        EXPECT_TRUE(HasOnlyWellFormedDirectives(text)) << id << ": " << text;
    }
}

TEST(StringTableTest, DirectiveCheckRejectsStrayPercentSigns) {
    EXPECT_TRUE(HasOnlyWellFormedDirectives("%s #%05u %-20s %ld 100%%"));
    // The second percent sign is followed by a blank, which is neither flag, digit nor conversion,
    // so the check stops there.
    EXPECT_FALSE(HasOnlyWellFormedDirectives("\"%s% and file name \"% s\""));
    EXPECT_FALSE(HasOnlyWellFormedDirectives("trailing %"));
}

} // namespace
