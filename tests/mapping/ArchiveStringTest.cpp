// ArchiveStringTest.cpp - the archive's byte form: numbers, the three string length
// prefixes, and loads of bytes that are not in the form.
#include "mapping/ArchiveString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the byte form of CArchive in both directions: values are stored, compared byte by byte
// and loaded back, and broken bytes are loaded to see which error they raise. An archive made from
// a name alone stores; one made from a name and bytes loads. Two tables drive the string tests,
// one pairing lengths with their prefix, the other pairing malformed bytes with the cause of the
// exception.
struct PrefixCase {
    std::size_t length;
    Bytes prefix;
};

// The rows sit on both sides of each step. Up to 254 the length is one byte; from 255 it is FF and
// 16 bits, low byte first, so 300 = 0x012C gives 2C 01; from 65534 it is FF FF FF and 32 bits. The
// last step comes at 65534 because 0xFFFE in the 16-bit place marks wide characters.
const PrefixCase kPrefixCases[] = {
    {0, {0x00}},
    {1, {0x01}},
    {254, {0xFE}},
    {255, {0xFF, 0xFF, 0x00}},
    {300, {0xFF, 0x2C, 0x01}},
    {65533, {0xFF, 0xFD, 0xFF}},
    {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
};

TEST(ArchiveStringTest, StringsCarryTheirLengthPrefixAndLoadBack) {
    for (const PrefixCase& c : kPrefixCases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'x');
        CArchive store("s");
        store << text;
        const Bytes& bytes = store.Bytes();
        // Fatal on purpose: the next check reads the prefix by iterator and would run past the end
        // of a shorter result.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())),
                  c.prefix);

        CArchive load("s", bytes);
        std::string loaded;
        load >> loaded;
        EXPECT_EQ(loaded, text);
        EXPECT_NO_THROW(load.ExpectEnd());
    }
}

TEST(ArchiveStringTest, TheRecordZeroIsTwoBytesAndNumbersAreLittleEndian) {
    CArchive store("s");
    // The explicit types fix the widths. -2 becomes FE FF FF FF, and 1111111111 = 0x423A35C7
    // becomes C7 35 3A 42.
    store << std::string("0") << std::int32_t{-2} << std::int32_t{1111111111}
          << std::uint16_t{0x1234};
    EXPECT_EQ(store.Bytes(),
              (Bytes{0x01, 0x30, 0xFE, 0xFF, 0xFF, 0xFF, 0xC7, 0x35, 0x3A, 0x42, 0x34, 0x12}));

    CArchive load("s", store.Bytes());
    std::string zero;
    std::int32_t negative = 0;
    std::int32_t large = 0;
    std::uint16_t count = 0;
    // The bytes carry no types, so the fields must be loaded in the order and with the types they
    // were stored with.
    load >> zero >> negative >> large >> count;
    EXPECT_EQ(zero, "0");
    EXPECT_EQ(negative, -2);
    EXPECT_EQ(large, 1111111111);
    EXPECT_EQ(count, 0x1234);
}

struct MalformedCase {
    const char* what;
    Bytes bytes;
    CArchiveException::Cause cause;
};

// All but the last row promise more bytes than there are: 2C 01 claims 300 characters and one
// follows. The last row has a character after its marker and still fails, by the marker itself.
const MalformedCase kMalformedCases[] = {
    {"nothing", {}, CArchiveException::endOfFile},
    {"short characters", {0x05, 'a', 'b'}, CArchiveException::endOfFile},
    {"wide prefix alone", {0xFF}, CArchiveException::endOfFile},
    {"half a 16-bit length", {0xFF, 0x2C}, CArchiveException::endOfFile},
    {"16-bit length past the end", {0xFF, 0x2C, 0x01, 'a'}, CArchiveException::endOfFile},
    {"32-bit length cut", {0xFF, 0xFF, 0xFF, 0x70, 0x11}, CArchiveException::endOfFile},
    {"4 GB claimed", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, CArchiveException::endOfFile},
    {"wide-character marker", {0xFF, 0xFE, 0xFF, 0x01, 'a'}, CArchiveException::badLength},
};

TEST(ArchiveStringTest, MalformedStringsRaiseAnArchiveErrorNamingTheFile) {
    for (const MalformedCase& c : kMalformedCases) {
        SCOPED_TRACE(c.what);
        CArchive load("R\\P\\P.map", c.bytes);
        std::string text;
        try {
            load >> text;
            // Reached only when nothing was thrown; without it a load that succeeds would pass the
            // test.
            ADD_FAILURE() << "loaded " << text.size() << " characters";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.GetCause(), c.cause);
            EXPECT_EQ(e.FileName(), "R\\P\\P.map");
        }
    }
}

TEST(ArchiveStringTest, BytesLeftAfterTheLastFieldAreNotInTheForm) {
    // 01 30 is the complete text "0", so the load succeeds and the extra 00 is noticed only by
    // ExpectEnd.
    CArchive load("t", Bytes{0x01, 0x30, 0x00});
    std::string text;
    load >> text;
    try {
        load.ExpectEnd();
        ADD_FAILURE() << "trailing byte accepted";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), CArchiveException::trailingData);
    }
}

} // namespace
