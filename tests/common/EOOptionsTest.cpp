// The project options file: every key, its default, the 16-bit cut and the 29
// characters of "LastVerifyVRN".
#include "common/EOOptions.h"

#include "support/SuiteFixture.h"

#include <functional>

namespace {

// Points a CEOOptions at a project folder in the suite's own directory and checks what it reads
// from and writes to the file P1.INI there. Tests either write the file as text and read it
// through the getters, or go through the setters and read back. The numeric keys share one table,
// so defaults and sections are checked the same way for each of them.
class EOOptionsTest : public SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        // The folder must exist before a test can put the options file in it; SetPath by itself is
        // not relied on to create it.
        std::filesystem::create_directories(Root() + "/P1");
        ASSERT_TRUE(m_options.SetPath(Root(), "P1"));
    }
    // Writes with forward slashes what GetPath names with backslashes. Both have to lead to the
    // same file, or the getters would see nothing but defaults.
    void WriteOptions(const std::string& text) { WriteText(Root() + "/P1/P1.INI", text); }

    CEOOptions m_options;
};

struct KeyCase {
    const char* section;
    const char* key;
    // Holds a pointer to a getter and calls it on the options passed in. The result is converted
    // to UINT, so getters of different integer types fit one table.
    std::function<UINT(const CEOOptions&)> read;
};

// A numeric key added here gets both the default test and the section test. The text key
// LastVerifyVRN is not in it and has its own checks.
const KeyCase kKeys[] = {
    {"EOOptions", "NameFromAspectDescription", &CEOOptions::GetNameFromAspectDescription},
    {"EOOptions", "GenerateTCName", &CEOOptions::GetGenerateTCName},
    {"EOOptions", "GenerateCIName", &CEOOptions::GetGenerateCIName},
    {"EOOptions", "GenerateNodeName", &CEOOptions::GetGenerateNodeName},
    {"EOOptions", "BulkData", &CEOOptions::GetBulkData},
    {"EOOptions", "NotDeleteTCData", &CEOOptions::GetNotDeleteTCData},
    {"EOOptions", "NotDeleteCIData", &CEOOptions::GetNotDeleteCIData},
    {"EOOptions", "NotDeleteNodeData", &CEOOptions::GetNotDeleteNodeData},
    {"EOOptions", "NotUpdateDependentSymbols", &CEOOptions::GetNotUpdateDependentSymbols},
    {"EOOptions", "NotUpdateTCConnections", &CEOOptions::GetNotUpdateTCConnections},
    {"EOGenerateName", "LastNodeNumber", &CEOOptions::GetLastNodeNumber},
    {"EOGenerateName", "LastCINumber", &CEOOptions::GetLastCINumber},
    {"EOGenerateName", "LastTCNumber", &CEOOptions::GetLastTCNumber},
    {"VRNVersionCheck", "AskVRNVersion", &CEOOptions::GetAskVRNVersion},
};

TEST_F(EOOptionsTest, MissingFileGivesDefaults) {
    for (const KeyCase& k : kKeys)
        EXPECT_EQ(k.read(m_options), 0u) << k.key;
    // A missing key counts as success with an empty text, so the old content must be replaced and
    // not kept.
    std::string text = "untouched";
    EXPECT_TRUE(m_options.GetLastVerifyVRN(text));
    EXPECT_EQ(text, "");
}

// The wrong section comes first and holds 9. A reader that looks for the key alone would return 9
// instead of 3.
TEST_F(EOOptionsTest, EachKeyIsReadFromItsSection) {
    for (const KeyCase& k : kKeys) {
        SCOPED_TRACE(k.key);
        // The same key in another section must not be taken.
        WriteOptions(std::string("[Other]\n") + k.key + "=9\n[" + k.section + "]\n" + k.key +
                     "=3\n");
        EXPECT_EQ(k.read(m_options), 3u);
    }
}

TEST_F(EOOptionsTest, CountersAreCutTo16Bits) {
    WriteOptions("[EOGenerateName]\nLastNodeNumber=70000\nLastCINumber=65535\n"
                 "LastTCNumber=65536\n[VRNVersionCheck]\nAskVRNVersion=131073\n");
    // The values wrap at 65536 and are not held at the maximum: 70000 - 65536 = 4464, 65535 still
    // fits, 65536 becomes 0, and 131073 = 2 * 65536 + 1 becomes 1.
    EXPECT_EQ(m_options.GetLastNodeNumber(), 4464);
    EXPECT_EQ(m_options.GetLastCINumber(), 65535);
    EXPECT_EQ(m_options.GetLastTCNumber(), 0);
    EXPECT_EQ(m_options.GetAskVRNVersion(), 1);
}

TEST_F(EOOptionsTest, LastVerifyVRNKeeps29Characters) {
    const std::string forty = "0123456789012345678901234567890123456789";
    WriteOptions("[VRNVersionCheck]\nLastVerifyVRN=" + forty + "\n");
    std::string text;
    EXPECT_TRUE(m_options.GetLastVerifyVRN(text));
    // The first 29 of the 40 characters stay, and the call reports success despite the cut.
    EXPECT_EQ(text, forty.substr(0, 29));
}

TEST_F(EOOptionsTest, WritesGoToTheirKeys) {
    // The setters take text and the getters return numbers. Different values for the three
    // counters would reveal two keys that had been swapped.
    EXPECT_TRUE(m_options.SetLastNodeNumber("12"));
    EXPECT_TRUE(m_options.SetLastCINumber("13"));
    EXPECT_TRUE(m_options.SetLastTCNumber("14"));
    EXPECT_TRUE(m_options.SetAskVRNVersion("1"));
    EXPECT_TRUE(m_options.SetLastVerifyVRN("3.2/1"));
    EXPECT_EQ(m_options.GetLastNodeNumber(), 12);
    EXPECT_EQ(m_options.GetLastCINumber(), 13);
    EXPECT_EQ(m_options.GetLastTCNumber(), 14);
    EXPECT_EQ(m_options.GetAskVRNVersion(), 1);
    std::string text;
    m_options.GetLastVerifyVRN(text);
    EXPECT_EQ(text, "3.2/1");
}

TEST_F(EOOptionsTest, PathNeedsRootAndName) {
    EXPECT_EQ(m_options.GetPath(), Root() + "\\P1\\P1.INI");
    // Both parts are required. A refused call leaves the earlier path in use, so the object goes
    // on reading project P1, while a new object has an empty path.
    EXPECT_FALSE(m_options.SetPath(Root(), ""));
    EXPECT_FALSE(m_options.SetPath("", "P2"));
    EXPECT_EQ(m_options.GetPath(), Root() + "\\P1\\P1.INI");
    EXPECT_EQ(CEOOptions().GetPath(), "");
}

} // namespace
