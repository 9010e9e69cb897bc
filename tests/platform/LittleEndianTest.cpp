// LittleEndianTest.cpp - the one reader and writer of little-endian numbers.
#include "platform/LittleEndian.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using platform::AppendLittleEndian;
using platform::ReadLittleEndian;

// Numbers are read from nine fixed bytes at chosen offsets and sizes, where a read that does not
// fit gives no value, and numbers appended to a vector are read back from it.
constexpr std::array<std::uint8_t, 9> kBytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0xFF};

TEST(LittleEndianTest, ReadsTheLowestByteFirstAndOnlyWhatIsThere) {
    struct Row {
        const char* name;
        std::size_t offset;
        std::size_t size;
        std::optional<std::uint64_t> expected;
    };
    // Four bytes from offset 1 are 02 03 04 05, which read as 0x05040302. With SIZE_MAX and size
    // 2, offset plus size wraps to 1, so a bounds check on that sum would let it through.
    const Row rows[] = {
        {"one byte", 8, 1, 0xFF},
        {"word", 0, 2, 0x0201},
        {"double word", 1, 4, 0x05040302},
        {"quad word", 0, 8, 0x0807060504030201},
        {"last byte past the end", 8, 2, std::nullopt},
        {"offset at the end", 9, 1, std::nullopt},
        {"offset far past the end", SIZE_MAX, 2, std::nullopt},
        {"wider than a number", 0, 9, std::nullopt},
        {"no bytes", 0, 0, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadLittleEndian(kBytes, row.offset, row.size), row.expected);
    }
}

TEST(LittleEndianTest, WhatIsWrittenReadsBack) {
    std::vector<std::uint8_t> bytes;
    AppendLittleEndian(bytes, 0xBEEF, 2);
    // Appending keeps the first two bytes, so this number starts at offset 2.
    AppendLittleEndian(bytes, 0x12345678, 4);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xEF, 0xBE, 0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(ReadLittleEndian(bytes, 2, 4), 0x12345678u);
    static_assert(ReadLittleEndian(kBytes, 0, 2) == 0x0201, "usable at compile time");
}

} // namespace
