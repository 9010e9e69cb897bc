// Version texts: the derivation from the fixed file information, and the reading
// of resources of the library and of other files.
#include "common/VersionInfo.h"
#include "common/VersionResource.h"
#include "platform/VersionElfImage.h"

#include "support/SuiteFixture.h"

#include <cstdlib>

namespace {

// Packs two 16-bit numbers into each 32-bit half of the file version, the first of each pair in
// the upper bits: 4 and 1 give 0x00040001. The widening to DWORD comes before the shift so that it
// is done unsigned.
VS_FIXEDFILEINFO FixedInfo(WORD major, WORD minor, WORD service, WORD build) {
    VS_FIXEDFILEINFO info{};
    info.dwFileVersionMS = (DWORD{major} << 16) | minor;
    info.dwFileVersionLS = (DWORD{service} << 16) | build;
    return info;
}

TEST(VersionTextTest, DerivedFromTheFileVersion) {
    // The build number carries most of the text. For 2512 the thousands give 2, the rest of 512 is
    // 500 or more and so B, and the remaining 12 becomes 1/2. A whole thousand is a release and
    // counts one less, so 1000 ends in 0 and 0 ends in -1. A service number takes the letter's
    // place: service 2 with build 2013 gives 2S2/3, yet the kind stays preReleaseA.
    const struct {
        WORD major, minor, service, build;
        const char* text;
        GVersionInfo::Kind kind;
    } cases[] = {
        {4, 1, 0, 1000, "4.1/0", GVersionInfo::release},
        {4, 1, 0, 2013, "4.1/2A1/3", GVersionInfo::preReleaseA},
        {4, 1, 0, 2512, "4.1/2B1/2", GVersionInfo::preReleaseB},
        {4, 1, 3, 2000, "4.1/1S3/0", GVersionInfo::release},
        {4, 1, 2, 2013, "4.1/2S2/3", GVersionInfo::preReleaseA},
        {4, 1, 0, 1999, "4.1/1B49/9", GVersionInfo::preReleaseB},
        {4, 1, 0, 999, "4.1/0B49/9", GVersionInfo::preReleaseB},
        {4, 1, 0, 0, "4.1/-1", GVersionInfo::release},
        {4, 1, 0, 1499, "4.1/1A49/9", GVersionInfo::preReleaseA},
        {4, 1, 0, 1500, "4.1/1B0/0", GVersionInfo::preReleaseB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.build);
        // No row expects notDerived, so a kind left unwritten fails the comparison below.
        GVersionInfo::Kind kind = GVersionInfo::notDerived;
        EXPECT_EQ(
            GVersionInfo::DeriveVersionText(FixedInfo(c.major, c.minor, c.service, c.build), kind),
            c.text);
        EXPECT_EQ(kind, c.kind);
    }
}

class VersionInfoTest : public SuiteFixture {
protected:
    // Turns the data into resource bytes, wraps them in an ELF image as the section .rsrc_version
    // and writes that under the test's root, which TearDown removes.
    std::string WriteLibrary(const std::string& name, const eovrn::VersionResourceData& data) {
        const std::string path = Root() + "/" + name;
        test::WriteImage(path, test::ElfImage(".rsrc_version", eovrn::BuildVersionResource(data)));
        return path;
    }
};

constexpr eovrn::VersionTranslation kUs1252{0x0409, 0x04E4};
constexpr std::array kOneTranslation{kUs1252};
constexpr std::array kStrings{eovrn::VersionString{"FileVersion", "4.1/2A1/3"}};

TEST_F(VersionInfoTest, OwnFileCarriesTheLibraryVersion) {
    // The library's objects are linked into this program, its resource with them.
    GVersionInfo own;
    ASSERT_TRUE(own.IsValid());
    EXPECT_EQ(own.FileVersion(), "4.1/0");
    EXPECT_EQ(own.GetVersionString(), "4.1/0");
    EXPECT_EQ(own.GetKind(), GVersionInfo::release);
}

TEST_F(VersionInfoTest, BuiltLibraryCarriesTheLibraryVersion) {
    const char* binDir = std::getenv("EOVRN_BIN_DIR");
    // This must stop the test, as building a std::string from null is undefined.
    ASSERT_NE(binDir, nullptr) << "run through CTest, which names the build's folder";
    GVersionInfo info;
    ASSERT_TRUE(info.Load((std::string(binDir) + "/libeovrnasi.so").c_str()));
    EXPECT_EQ(info.FileVersion(), "4.1/0");
    // The resource keeps the .dll name although the file loaded is a .so.
    EXPECT_EQ(info.GetStringValue("OriginalFilename"), "eovrnasi.dll");
}

TEST_F(VersionInfoTest, ReadsOtherFiles) {
    GVersionInfo info;
    ASSERT_TRUE(info.Load(
        WriteLibrary("pre.so",
                     {{4, 1, 0, 2013}, {4, 1, 0, 2013}, kUs1252, kOneTranslation, kStrings})
            .c_str()));
    EXPECT_EQ(info.FileVersion(), "4.1/2A1/3");
    EXPECT_EQ(info.GetVersionString(), "4.1/2A1/3");
    EXPECT_EQ(info.GetKind(), GVersionInfo::preReleaseA);
    // A string the resource does not hold reads as empty text, not as a failure.
    EXPECT_EQ(info.GetStringValue("CompanyName"), "");
}

TEST_F(VersionInfoTest, NoTranslationMeansNoTexts) {
    GVersionInfo info;
    ASSERT_TRUE(
        info.Load(WriteLibrary("bare.so", {{4, 1, 3, 2000}, {4, 1, 3, 2000}, kUs1252, {}, kStrings})
                      .c_str()));
    // The strings are in the file, but without a translation they are not found. The derived text
    // needs only the fixed numbers: service 3 and build 2000 give 1S3/0.
    EXPECT_EQ(info.FileVersion(), "");
    EXPECT_EQ(info.GetVersionString(), "4.1/1S3/0");
}

TEST_F(VersionInfoTest, FilesWithoutVersionAreNotValid) {
    WriteText(Root() + "/plain.txt", "no version here");
    GVersionInfo info;
    // A default-constructed object starts out valid, so the checks below also prove that a failed
    // Load clears what was there before.
    ASSERT_TRUE(info.IsValid());
    for (const std::string& path : {Root() + "/plain.txt", Root() + "/missing.so"}) {
        EXPECT_FALSE(info.Load(path.c_str())) << path;
        EXPECT_FALSE(info.IsValid());
        EXPECT_EQ(info.FileVersion(), "");
        EXPECT_EQ(info.GetVersionString(), "");
    }
    EXPECT_FALSE(info.Load(nullptr));
}

} // namespace
