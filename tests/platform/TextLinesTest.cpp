// TextLinesTest.cpp - the lines of a text file's content, as a text-mode read gives them.
#include "platform/TextLines.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Each row gives raw file bytes and the lines expected from them. A line end closes a line and
// does not open a new one, so "A\nB\n" gives two lines and empty content gives none.
TEST(TextLinesTest, SplitsAtLineEndsAsATextModeRead) {
    struct Row {
        const char* name;
        std::string content;
        Lines expected;
    };
    const std::string longLine(100000, 'N');
    const Row rows[] = {
        {"empty", "", {}},
        {"LF", "A\nB\n", {"A", "B"}},
        {"CR LF", "A\r\nB\r\n", {"A", "B"}},
        {"last line without its end", "A\nB", {"A", "B"}},
        {"blank lines stay", "\nA\n\r\n\nB\n", {"", "A", "", "", "B"}},
        {"a lone CR stays", "A\rB\nC\r", {"A\rB", "C\r"}},
        {"only the CR before the LF goes", "A\r\r\n", {"A\r"}},
        {"NUL stays in its line", std::string("A\0B\n", 4), {std::string("A\0B", 3)}},
        {"a very long line is one line", longLine + "\r\nB", {longLine, "B"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Copying through iterators carries the embedded NUL into the bytes; going through c_str()
        // would cut that row's content after "A".
        const std::vector<std::uint8_t> content(row.content.begin(), row.content.end());
        EXPECT_EQ(platform::TextLines(content), row.expected);
    }
}

} // namespace
