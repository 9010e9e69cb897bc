// A project session's start: files, the version check remembered in the options
// file, the single-instance check and the administration server.
#include "MapFileFixture.h"

#include "platform/AutomationRegistration.h"
#include "platform/Desktop.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include "support/ScopedEnvironment.h"
#include "support/VarnelRegistration.h"

#include <gtest/gtest.h>

namespace maptest {
namespace {

// Starts sessions against a project map, a product.ini listing the installed versions and a
// registered server, all set up anew for each test. What one start leaves for the next is in
// P.INI, apart from the single-instance state, which belongs to the process.
class SessionStartTest : public MapFileTest {
protected:
    void SetUp() override {
        MapFileTest::SetUp();
        const std::string env = m_folder + "/env";
        ASSERT_TRUE(platform::CreateDirectories(env));
        // Has to be set before any start, as the settings files of these tests are kept in this
        // folder.
        environment.Set("TESSARENV", env);
        productIni = env + "/product.ini";
        WritePrivateProfileStringA("Varnel", "NumOfVRNVersions", "2", productIni.c_str());
        WritePrivateProfileStringA("Varnel", "Version1", "3.9/1", productIni.c_str());
        WritePrivateProfileStringA("Varnel", "Version2", "4.1/0", productIni.c_str());
        ASSERT_TRUE(RegisterVarnel());
        CreateProjectMap();
        optionsIni = m_projectFolder + "/P.INI";
    }

    // Every call uses a new mapping object, so a second start can't lean on members filled by the
    // first; it sees only what was written to files or is kept per process.
    BOOL Start() {
        session = std::make_unique<CVRNIMapping>();
        return session->VRNIInit("P", "user", "secret", m_folder);
    }

    std::string Option(const char* key) const {
        char value[64] = {};
        GetPrivateProfileStringA("VRNVersionCheck", key, "<none>", value, sizeof value,
                                 optionsIni.c_str());
        return value;
    }

    ScopedEnvironment environment;
    std::string productIni;
    std::string optionsIni;
    std::unique_ptr<CVRNIMapping> session;
};

TEST_F(SessionStartTest, FirstStartChecksTheVersionAndRemembersIt) {
    // Without an options file no earlier check is remembered, so this start has to do it.
    ASSERT_FALSE(platform::FileExists(optionsIni));
    ASSERT_EQ(Start(), TRUE);
    EXPECT_EQ(Option("AskVRNVersion"), "1");
    EXPECT_EQ(Option("LastVerifyVRN"), "4.1/0");
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_EQ(session->m_szFileName, m_folder + "\\P\\P.map");
    EXPECT_EQ(session->m_szLockFileName, m_folder + "\\P\\P.lck");
    EXPECT_EQ(session->m_MapList.size(), 7u);
    // The server's id ends in the version, so the version chosen decides which registered server
    // is started.
    EXPECT_EQ(session->m_strProjectAdminProgId, "VRN32.ProjectAdmin.4.1/0");
    EXPECT_EQ(session->VRNIExit(), TRUE);
}

TEST_F(SessionStartTest, AVersionNotInstalledRefusesTheStart) {
    // Only the count changes. Version2 still names 4.1/0, yet the version is refused, so entries
    // beyond the count are not considered.
    WritePrivateProfileStringA("Varnel", "NumOfVRNVersions", "0", productIni.c_str());
    EXPECT_EQ(Start(), FALSE);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, "VRN version 4.1/0 is not registered. Please install this "
                                       "version on your PC and try again.");
    // 0x30 is the warning icon with a plain OK button.
    EXPECT_EQ(m_boxes.Shown()[0].type, 0x30u);
    // The check counts as done: the next start skips it.
    EXPECT_EQ(Option("AskVRNVersion"), "1");
    EXPECT_EQ(Start(), TRUE);
}

TEST_F(SessionStartTest, AProjectOfAnotherVersionAsksAndNoResetsTheCheck) {
    m_mapping->m_MapList.front()->m_strName = "3.9/1";
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    // Set after the reload, because reading replaces the records in the list and would lose the
    // name. The first record is the one carrying the project's version.
    m_mapping->m_MapList.front()->m_strName = "3.9/1";
    ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));

    m_boxes.Answer({IDNO});
    EXPECT_EQ(Start(), FALSE);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text,
              "Current version is 4.1/0 ; version in project is 3.9/1.\nClick Yes to work with "
              "current version.\nClick No to cancel operation.");
    // 0x134 is 0x4 for Yes and No, 0x30 for the warning icon and 0x100 for the second button as
    // default, so pressing Enter means No.
    EXPECT_EQ(m_boxes.Shown()[0].type, 0x134u);
    // Both values go back to "0", so a refusal is not remembered as a finished check and the next
    // start can ask again.
    EXPECT_EQ(Option("AskVRNVersion"), "0");
    EXPECT_EQ(Option("LastVerifyVRN"), "0");

    m_boxes.Answer({IDYES});
    EXPECT_EQ(Start(), TRUE);
}

TEST_F(SessionStartTest, AMapWithoutVersionRecordNamesUnknown) {
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    // Removes the version record, the first in the list, after the reload that would have brought
    // it back.
    m_mapping->m_MapList.pop_front();
    ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));
    m_boxes.Answer({IDYES});
    EXPECT_EQ(Start(), TRUE);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_NE(m_boxes.Shown()[0].text.find("version in project is unknown."), std::string::npos);
}

TEST_F(SessionStartTest, MissingMapOrServerEndsTheStartWithABox) {
    RegisterVarnel(m_folder + "/none.so");
    EXPECT_EQ(Start(), FALSE);
    ASSERT_FALSE(m_boxes.Shown().empty());
    EXPECT_EQ(m_boxes.Shown().back().text, "Varnel version 4.1/0 could not be started.\n");

    // The server is still unavailable here, but the box now names the map: the map is looked for
    // before the server is started.
    platform::DeleteFile(m_mapPath);
    EXPECT_EQ(Start(), FALSE);
    EXPECT_EQ(m_boxes.Shown().back().text, "Mapping file " + m_folder +
                                               "\\P\\P.map does not exist. You can not work with "
                                               "this project.");
}

TEST_F(SessionStartTest, BatchModeIsItsLow16Bits) {
    const std::string vrnIni = m_folder + "/env/vrn.ini";
    // Has to come before the loop, which writes the key.
    EXPECT_EQ(IsBatchMode(), TRUE); // missing key
    // 65536 is 0x10000, whose low 16 bits are 0, so it counts as off; 65537 is 0x10001 and leaves
    // 1, so it counts as on.
    const std::pair<const char*, BOOL> cases[] = {
        {"0", FALSE}, {"1", TRUE}, {"65536", FALSE}, {"65537", TRUE}};
    for (const auto& [value, expected] : cases) {
        WritePrivateProfileStringA("SetVrnMessage", "BatchMode", value, vrnIni.c_str());
        EXPECT_EQ(IsBatchMode(), expected) << value;
    }
}

// The single-instance check counts per process, so it runs in a fresh one.
TEST_F(SessionStartTest, AnOpenVarnelWindowStopsTheFirstStartOfTheProcess) {
    // This style runs the test program again for the child instead of only forking, so starts made
    // by earlier tests are not counted in it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Expectations that fail in the child would not reach the parent, so the results are joined
    // into the exit code. The first start must be refused with the box, the second must pass once
    // the window is closed, and the third must pass despite a new window.
    EXPECT_EXIT(
        {
            const HWND window = platform::OpenTopLevelWindow("Varnel - Project P");
            const BOOL first = Start();
            const bool told =
                !m_boxes.Shown().empty() &&
                m_boxes.Shown().back().text == "VRN is started already. Please close this VRN.";
            platform::CloseTopLevelWindow(window);
            const BOOL second = Start();
            platform::OpenTopLevelWindow("Varnel - Project P");
            const BOOL third = Start(); // passed once: not asked again
            std::exit(!first && told && second && third ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace maptest
