// ProfileTest.cpp - the Windows profile-file calls: look-ups, lists, integers, writes.
#include "platform/Profile.h"
#include "platform/File.h"

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Profile files are written to a scratch folder and then read or changed through the Windows
// profile calls. The tables cover look-ups of strings, lists of names, integers and writes, with
// the returned value checked beside the buffer or the file's text. Later tests cover names with
// blanks, file names in another case, and writes that must fail without touching the old file.
constexpr DWORD bufferSize = 100;

// Holds the odd cases on purpose: text before the first section, a line without '=', a comment
// that contains '=', unbalanced quotes, an empty section, blanks around a section name and a key
// given twice.
const char* const sample = "garbage before=any section\r\n"
                           "[section1]\r\n"
                           "name1=val1\r\n"
                           "name2=\"val2\"\r\n"
                           "name3\r\n"
                           "name4=a\r\n"
                           "  Spaced Key  =   spaced value  \r\n"
                           "quoted1='single'\r\n"
                           "quoted2=\"unbalanced\r\n"
                           "; comment=not a key\r\n"
                           "empty=\r\n"
                           "[section2]\r\n"
                           "  [ Section3 ]  \r\n"
                           "dup=first\r\n"
                           "dup=second\r\n";

class ProfileTest : public testing::Test {
protected:
    // Replaces the content of the fixture's one file, so a later call in the same test drops what
    // an earlier one wrote.
    std::string Ini(const std::string& content) {
        WriteText(m_file, content);
        return m_file;
    }

    TemporaryFolder m_root;
    // Must stay below m_root, since members are initialised in the order of their declaration and
    // this path is built from the folder.
    std::string m_file = m_root / "test.ini";
};

TEST_F(ProfileTest, StringsAreLookedUpTrimmedUnquotedAndCut) {
    struct Case {
        const char* section;
        const char* key;
        const char* defaultValue;
        DWORD size;
        const char* expected;
    } cases[] = {
        {"section1", "name1", "default", bufferSize, "val1"},
        {"SECTION1", "NaMe1", "default", bufferSize, "val1"},
        {"section1", "name2", "default", bufferSize, "val2"},
        {"section1", "quoted1", "default", bufferSize, "single"},
        {"section1", "quoted2", "default", bufferSize, "\"unbalanced"},
        {"section1", "spaced key", "default", bufferSize, "spaced value"},
        {"section1", "empty", "default", bufferSize, ""},
        {"section1", "name3", "default", bufferSize, "default"}, // no '=': not a key
        {"section1", "; comment", "default", bufferSize, "default"},
        {"section1", "notakey", "default", bufferSize, "default"},
        {"notasection", "name1", "default", bufferSize, "default"},
        {"", "garbage before", "default", bufferSize, "default"},
        {"section1", "notakey", nullptr, bufferSize, ""},
        {"section1", "notakey", "one two  ", bufferSize, "one two"},
        {"section1", "notakey", "  lead", bufferSize, "  lead"},
        {"section1", "name1", "default", 4, "val"},
        {"section1", "name1", "default", 5, "val1"},
        {"section1", "name4", "default", 1, ""},
        {"section1", "notakey", "default", 4, "def"},
        {"section3", "DUP", "default", bufferSize, "first"},
        {"section2", "name1", "", bufferSize, ""},
    };
    const std::string file = Ini(sample);
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - &cases[0]));
        char buffer[bufferSize];
        // With no NUL in the buffer beforehand, the string check also shows that the call ended
        // its text.
        std::memset(buffer, 'x', sizeof buffer);
        DWORD copied = GetPrivateProfileStringA(c.section, c.key, c.defaultValue, buffer, c.size,
                                                file.c_str());
        EXPECT_STREQ(buffer, c.expected) << c.section << "/" << c.key << " size " << c.size;
        // The result counts the characters copied after any cut, without the NUL.
        EXPECT_EQ(copied, std::strlen(c.expected)) << c.section << "/" << c.key;
    }
}

TEST_F(ProfileTest, NullSectionOrKeyListsNamesEndedByTwoNuls) {
    struct Case {
        const char* section;
        DWORD size;
        std::string expected; // what the buffer holds, both ending NULs included
        DWORD returned;
    } cases[] = {
        {nullptr, bufferSize, std::string("section1\0section2\0Section3\0\0", 28), 27},
        {nullptr, 16, std::string("section1\0secti\0\0", 16), 14},
        {"Section1", bufferSize,
         std::string("name1\0name2\0name4\0Spaced Key\0quoted1\0quoted2\0empty\0\0", 52), 51},
        {"section1", 16, std::string("name1\0name2\0na\0\0", 16), 14},
        {"section2", bufferSize, std::string("\0", 1), 0},
        {"missing", bufferSize, std::string("\0", 1), 0},
    };
    const std::string file = Ini(sample);
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - &cases[0]));
        char buffer[bufferSize];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(
            GetPrivateProfileStringA(c.section, nullptr, "default", buffer, c.size, file.c_str()),
            c.returned);
        // Compared by length, because the NULs between the names would end a C string comparison
        // at the first name.
        EXPECT_EQ(std::string(buffer, c.expected.size()), c.expected);
    }
}

TEST_F(ProfileTest, MissingFileGivesDefaultsAndEmptyLists) {
    const std::string missing = m_root / "missing.ini";
    char buffer[8] = "kumquat";
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "x", buffer, 0, missing.c_str()), 0u);
    EXPECT_STREQ(buffer, "kumquat"); // a zero-sized buffer is not touched
    // An empty list writes a single NUL here, so the second byte keeps the 'u' of "kumquat".
    EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "x", buffer, 8, missing.c_str()), 0u);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'u');
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "dflt", buffer, 8, missing.c_str()), 4u);
    EXPECT_STREQ(buffer, "dflt");
    // A null file name gives the default, just as a missing file does.
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "dflt", buffer, 8, nullptr), 4u);
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", 70, missing.c_str()), 70u);
}

TEST_F(ProfileTest, IntegersAreReadAsWindowsReadsThem) {
    struct Case {
        const char* value; // nullptr: no such key
        int defaultValue;
        UINT expected;
    } cases[] = {
        {nullptr, -1, 4294967295u},
        {nullptr, 1, 1},
        {"-1", 1, 4294967295u},
        {"1", -1, 1},
        {"+1", -1, 1},
        {"4294967296", 1, 0},
        {"4294967297", -1, 1},
        {"-4294967297", 1, 4294967295u},
        {"42A94967297", 1, 42},
        {"B4294967297", 1, 0},
        {"  17  ", 0, 17},
        {"0x10", 5, 0}, // no hexadecimal
        {"\"12\"", 0, 12},
        {"", 9, 9},
        {"abc", 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - &cases[0]));
        std::string content = "[Test]\r\n";
        // Without a value the file holds just the section, which makes the key missing rather than
        // empty.
        if (c.value != nullptr)
            content += std::string("ProfileInt=") + c.value + "\r\n";
        const std::string file = Ini(content);
        EXPECT_EQ(GetPrivateProfileIntA("test", "PROFILEINT", c.defaultValue, file.c_str()),
                  c.expected)
            << (c.value != nullptr ? c.value : "(no key)");
    }
    // The file still holds the last row's "abc", which would read as 0, so getting the defaults
    // shows that a null name matches nothing.
    EXPECT_EQ(GetPrivateProfileIntA(nullptr, "ProfileInt", -1, m_file.c_str()), 4294967295u);
    EXPECT_EQ(GetPrivateProfileIntA("Test", nullptr, 3, m_file.c_str()), 3u);
}

TEST_F(ProfileTest, WritesChangeOnlyWhatTheyAreAbout) {
    struct Case {
        const char* before; // nullptr: no file
        const char* section;
        const char* key;
        const char* value;
        BOOL result;
        const char* after; // nullptr: no file
    } cases[] = {
        {nullptr, "App", "key", "string", TRUE, "[App]\r\nkey=string\r\n"},
        {nullptr, "App", "key", "", TRUE, "[App]\r\nkey=\r\n"},
        {"[App1]\r\nkey1=string1\r\n[App2]\r\nkey4=string4\r\n", "App3", "key5", "string5", TRUE,
         "[App1]\r\nkey1=string1\r\n[App2]\r\nkey4=string4\r\n[App3]\r\nkey5=string5\r\n"},
        {"; head\r\n[App]\r\n  Key = old\r\nother=1\r\n", "app", "KEY", "new", TRUE,
         "; head\r\n[App]\r\nKey=new\r\nother=1\r\n"},
        {"[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "a", "z", "3", TRUE,
         "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"[A]\r\n; note\r\nx=1\r\nbare\r\ny=2\r\n", "A", "X", nullptr, TRUE,
         "[A]\r\n; note\r\nbare\r\ny=2\r\n"},
        {"top\r\n[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "a", nullptr, "ignored", TRUE,
         "top\r\n[B]\r\ny=2\r\n"},
        {"[A]\r\nx=1\r\n", "A", "x", nullptr, TRUE, "[A]\r\n"},
        {"[A]\nx=1\n", "A", "y", "2", TRUE, "[A]\nx=1\ny=2\n"},
        {"[A]\r\nx=1", "A", "x", "1", TRUE, "[A]\r\nx=1"}, // no change, no rewrite
        {nullptr, "A", "x", nullptr, TRUE, nullptr},
        {nullptr, "A", nullptr, nullptr, TRUE, nullptr},
        {"[A]\r\n", nullptr, "x", "1", FALSE, "[A]\r\n"},
        {"[A]\r\n", "A", "x", "1\r\n[B]", FALSE, "[A]\r\n"},
        {"[A]\r\n", "A", "x\ny", "1", FALSE, "[A]\r\n"},
        // Names are trimmed as the file's own names are, so what is written under a
        // name is found under it again.
        {"[A]\r\nx=1\r\n", " A ", " x\t", "2", TRUE, "[A]\r\nx=2\r\n"},
        {nullptr, "A\x1a", "x ", "1", TRUE, "[A]\r\nx=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - &cases[0]));
        // Clears what the previous row left, so rows without a starting text really begin with no
        // file.
        platform::DeleteFile(m_file);
        if (c.before != nullptr)
            WriteText(m_file, c.before);
        EXPECT_EQ(WritePrivateProfileStringA(c.section, c.key, c.value, m_file.c_str()), c.result);
        if (c.after != nullptr)
            EXPECT_EQ(ReadText(m_file), c.after);
        else
            EXPECT_FALSE(platform::FileExists(m_file));
    }
}

TEST_F(ProfileTest, AValueWrittenUnderANameWithBlanksIsFoundUnderIt) {
    // The length is given because the section name contains a NUL, at which a plain C string would
    // end.
    WriteText(m_file, std::string("[Aut\x1a\0ation]\r\nObjectDir=\r\n", 26));
    for (const char* section : {"Aut\x1a", " B", "C\x1a "}) {
        SCOPED_TRACE(section);
        ASSERT_TRUE(WritePrivateProfileStringA(section, "Key ", "1", m_file.c_str()));
        // The default 7 differs from the written 1, so a look-up that missed the key would show.
        // The blank stands after the key when writing and before it when reading.
        EXPECT_EQ(GetPrivateProfileIntA(section, " Key", 7, m_file.c_str()), 1u);
    }
}

TEST_F(ProfileTest, FileNamesAreFoundWithoutRegardToCase) {
    ScopedEnvironment environment;
    // Maps drive C to the scratch folder, so the Windows paths below lead to the file made here.
    environment.Set("EOVRN_DRIVE_C", m_root.Path());
    ASSERT_TRUE(platform::CreateDirectory(m_root / "PCDATA"));
    WriteText(m_root / "PCDATA/P.INI", "[S]\r\nk=v\r\n");
    char buffer[bufferSize];
    EXPECT_EQ(GetPrivateProfileStringA("s", "K", "", buffer, bufferSize, "c:\\pcdata\\p.ini"), 1u);
    EXPECT_STREQ(buffer, "v");
    EXPECT_EQ(WritePrivateProfileStringA("s", "k", "w", "C:\\PcData\\p.ini"), TRUE);
    EXPECT_EQ(ReadText(m_root / "PCDATA/P.INI"), "[S]\r\nk=w\r\n");
    // A write that took the path's spelling as it stands would have left a second file, p.ini, in
    // this folder.
    EXPECT_EQ(platform::FindFiles(m_root / "pcdata\\*"), std::vector<std::string>{"P.INI"});
}

TEST_F(ProfileTest, FailedWritesLeaveTheOldFile) {
    WriteText(m_file, "[A]\r\nx=1\r\n");
    {
        // While this handle denies writing to others, the profile write must give up. The block
        // ends the hold before the next steps.
        platform::File holder(m_file, platform::FileAccess::read, platform::FileShare::denyWrite,
                              platform::FileCreation::openExisting);
        EXPECT_EQ(WritePrivateProfileStringA("A", "x", "2", m_file.c_str()), FALSE);
    }
    // The folder "no" does not exist, and a failed write must not create it on the way.
    EXPECT_EQ(WritePrivateProfileStringA("A", "x", "2", (m_root / "no\\such.ini").c_str()), FALSE);
    EXPECT_FALSE(platform::FileExists(m_root / "no"));
#ifndef _WIN32
    if (geteuid() != 0) { // permissions do not bind the superuser
        // Taking write permission from the folder, not from the file, stops entries from being
        // made, renamed or removed in it.
        ASSERT_EQ(chmod(m_root.Path().c_str(), 0555), 0);
        EXPECT_EQ(WritePrivateProfileStringA("A", "x", "3", m_file.c_str()), FALSE);
        // Given back so that the scratch folder's content can be removed afterwards.
        ASSERT_EQ(chmod(m_root.Path().c_str(), 0755), 0);
    }
#endif
    EXPECT_EQ(ReadText(m_file), "[A]\r\nx=1\r\n");
    // The old file must be the one entry left, with no partly written file from the failed
    // attempts.
    EXPECT_EQ(platform::FindFiles(m_root / "*"), std::vector<std::string>{"test.ini"});
}

} // namespace
