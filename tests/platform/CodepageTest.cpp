// Windows-1252 and UTF-8.
#include "platform/Codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, ConvertsBothWays) {
    struct Case {
        const char* cp1252;
        const char* utf8;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xB4", "\u00B4"},           // acute accent
        {"\xA7\xB5", "\u00A7\u00B5"}, // section sign, micro sign
        {"\x80", "\u20AC"},           // euro sign
        {"\x9F", "\u0178"},
        {"\x81", "\u0081"}, // undefined in the code page: the C1 control
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(platform::Cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(platform::Utf8ToCp1252(c.utf8), c.cp1252);
    }
    EXPECT_EQ(platform::Utf8ToCp1252("\u4E2D"), "?"); // not in the code page
    EXPECT_EQ(platform::Utf8ToCp1252("a\xC3"), "a?"); // cut sequence
}

} // namespace
