// Version resources: found in an ELF section, walked with Windows semantics.
#include "common/VersionResource.h"
#include "platform/Version.h"
#include "platform/VersionElfImage.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using eovrn::VersionString;
using eovrn::VersionTranslation;

// A language and a code page, 0x04E4 being 1252. In a query path the two are written as eight hex
// digits, here 040904e4.
constexpr VersionTranslation kUs1252{0x0409, 0x04E4};
constexpr VersionTranslation kGerman1252{0x0407, 0x04E4};
// Two translations are listed but there is one set of strings, filed under the first. The query
// for 040704e4 below relies on that and must find nothing.
constexpr std::array kTranslations{kUs1252, kGerman1252};
// The empty Comments value is there to tell a string that exists but is empty from one that is
// missing.
constexpr std::array kStrings{VersionString{"FileVersion", "4.1/2A1/3"},
                              VersionString{"ProductName", "Varnel"},
                              VersionString{"Comments", ""}};

// Builds the same bytes on every call, so a test can call it again to learn the resource's size or
// contents. The file version ends in 2013 and the product version in 2000, so a mix-up of the two
// shows.
std::vector<std::uint8_t> TestResource() {
    return eovrn::BuildVersionResource(
        {{4, 1, 0, 2013}, {4, 1, 0, 2000}, kUs1252, kTranslations, kStrings});
}

class VersionFileTest : public ::testing::Test {
protected:
    // Puts the image into the fixture's own folder and returns its full path, ready for the
    // version calls.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& image) {
        const std::string path = m_dir / name;
        test::WriteImage(path, image);
        return path;
    }

    // The buffer GetFileVersionInfoA fills for `path`; empty when there is none.
    static std::vector<std::uint8_t> Load(const std::string& path) {
        // Starts at a value other than zero, so the check below proves that the size call itself
        // wrote the zero.
        DWORD handle = 7;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
        EXPECT_EQ(handle, 0u);
        if (size == 0)
            return {};
        std::vector<std::uint8_t> buffer(size);
        EXPECT_TRUE(GetFileVersionInfoA(path.c_str(), handle, size, buffer.data()));
        return buffer;
    }

    TemporaryFolder m_dir;
};

TEST_F(VersionFileTest, ReadsTheSectionAndLeavesRoomForTexts) {
    const auto resource = TestResource();
    const std::string path = Write("good.so", test::ElfImage(".rsrc_version", resource));
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    // The reported size is twice the resource plus 4 bytes. The second part is the room into which
    // queries later put their converted texts.
    ASSERT_EQ(size, resource.size() * 2 + 4);

    std::vector<std::uint8_t> buffer(size);
    // A buffer one byte short is refused as a whole, even though the resource alone would fit in
    // it.
    EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, size - 1, buffer.data()));
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, buffer.data()));
    EXPECT_EQ(std::memcmp(buffer.data(), resource.data(), resource.size()), 0);
}

TEST_F(VersionFileTest, FilesWithoutTheResourceHaveNone) {
    auto damaged = test::ElfImage(".rsrc_version", TestResource());
    // ElfImage ends with three 64-byte section headers. Moving the table's offset to the last 64
    // bytes leaves room for one of them, so the name table's header and the resource's own lie
    // past the end of the file.
    test::PutLittleEndian(damaged, 0x28, damaged.size() - 64, 8); // table runs past the end
    auto tooLong = TestResource();
    // The first two bytes of a version block are its length, so this makes the root claim 4 bytes
    // more than its section has.
    test::PutLittleEndian(tooLong, 0, tooLong.size() + 4, 2); // root longer than the section
    const struct {
        const char* name;
        std::vector<std::uint8_t> image;
    } cases[] = {
        {"other-section.so", test::ElfImage(".data", TestResource())},
        {"damaged.so", damaged},
        {"root-too-long.so", test::ElfImage(".rsrc_version", tooLong)},
        {"not-elf.txt", {'M', 'Z', 0, 0, 1, 2, 3}},
        {"empty.so", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name, c.image);
        DWORD handle = 0;
        EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), &handle), 0u);
        std::vector<std::uint8_t> buffer(4096);
        EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, 4096, buffer.data()));
    }
    DWORD handle = 0;
    EXPECT_EQ(GetFileVersionInfoSizeA((m_dir / "missing.so").c_str(), &handle), 0u);
}

TEST_F(VersionFileTest, QueriesFollowTheBlockTree) {
    auto buffer = Load(Write("good.so", test::ElfImage(".rsrc_version", TestResource())));
    ASSERT_FALSE(buffer.empty());

    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(buffer.data(), "\\", &value, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO info{};
    // Copied into a local structure, so that reading the fields does not depend on how the value
    // is aligned in the byte buffer.
    std::memcpy(&info, value, sizeof info);
    EXPECT_EQ(info.dwSignature, VS_FFI_SIGNATURE);
    // Each half of a version packs two numbers, the first in the high word: 4 and 1 give
    // 0x00040001, while 0 and 2013 give plain 2013.
    EXPECT_EQ(info.dwFileVersionMS, 0x00040001u);
    EXPECT_EQ(info.dwFileVersionLS, 2013u);
    EXPECT_EQ(info.dwProductVersionLS, 2000u);

    ASSERT_TRUE(VerQueryValueA(buffer.data(), "\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 8u);
    // Language, then code page, each as a little-endian word: 0x0409 is stored as 09 04 and 0x04E4
    // as E4 04. Two pairs make the 8 bytes.
    const std::uint8_t pairs[] = {0x09, 0x04, 0xE4, 0x04, 0x07, 0x04, 0xE4, 0x04};
    EXPECT_EQ(std::memcmp(value, pairs, sizeof pairs), 0);

    // The rows that find nothing each miss at a different place: an absent string, a translation
    // without strings, a key that is only the beginning of a real one, and an unknown top block.
    const struct {
        const char* subBlock;
        bool found;
        const char* text;
    } texts[] = {
        {"\\StringFileInfo\\040904e4\\FileVersion", true, "4.1/2A1/3"},
        {"\\stringfileinfo\\040904E4\\fileversion", true, "4.1/2A1/3"}, // keys ignore case
        {"\\StringFileInfo\\040904e4\\ProductName", true, "Varnel"},
        {"\\StringFileInfo\\040904e4\\Comments", true, ""},
        {"\\StringFileInfo\\040904e4\\CompanyName", false, nullptr},
        {"\\StringFileInfo\\040704e4\\FileVersion", false, nullptr},
        {"\\StringFileInfo\\040904e4\\FileVersio", false, nullptr},
        {"\\NoSuchBlock", false, nullptr},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.subBlock);
        // A value no row expects, so a failed query must be seen to set the length to 0 and a
        // successful one to write its own.
        length = 99;
        const BOOL found = VerQueryValueA(buffer.data(), t.subBlock, &value, &length);
        // Stops the test on a mismatch, because the lines below compare a text that is null in the
        // rows that find nothing.
        ASSERT_EQ(found != 0, t.found);
        if (!found) {
            EXPECT_EQ(length, 0u);
            continue;
        }
        // The length counts the terminator.
        EXPECT_EQ(length, std::strlen(t.text) + 1);
        EXPECT_STREQ(static_cast<const char*>(value), t.text);
        // The text is handed out beyond the resource, so the resource stays intact.
        EXPECT_GE(static_cast<std::uint8_t*>(value), buffer.data() + TestResource().size());
    }
}

TEST_F(VersionFileTest, ABrokenBlockEndsTheWalk) {
    // The 92 bytes are 6 of header words, 32 for the UTF-16 key VS_VERSION_INFO with its
    // terminator, 2 of padding and 52 of VS_FIXEDFILEINFO.
    auto resource = TestResource();
    // The root's first child ("StringFileInfo", after the 92-byte root header and
    // fixed information) claims more bytes than the root holds.
    test::PutLittleEndian(resource, 92, 0xFFF0, 2);
    auto buffer = Load(Write("broken.so", test::ElfImage(".rsrc_version", resource)));
    // The root's own length is untouched, so the file still loads; the damage matters only once a
    // query goes down to the children.
    ASSERT_FALSE(buffer.empty());
    void* value = nullptr;
    UINT length = 0;
    EXPECT_TRUE(VerQueryValueA(buffer.data(), "\\", &value, &length));
    EXPECT_FALSE(
        VerQueryValueA(buffer.data(), "\\StringFileInfo\\040904e4\\FileVersion", &value, &length));
    // This block is intact, but it comes after the broken one and can be reached only by stepping
    // over that one's length, so it is lost as well.
    EXPECT_FALSE(VerQueryValueA(buffer.data(), "\\VarFileInfo\\Translation", &value, &length));
}

} // namespace
