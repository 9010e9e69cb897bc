// PathTest.cpp - Windows paths mapped to host paths: drives, separators, case.
#include "platform/Path.h"
#include "platform/File.h"

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class PathTest : public testing::Test {
protected:
    void SetUp() override {
        m_environment.Set("EOVRN_DRIVE_Q", m_root.Path());
        for (const char* folder : {"PCDATA", "Proj", "Proj/sub"})
            ASSERT_TRUE(platform::CreateDirectory(m_root / folder));
        for (const char* file : {"PCDATA/P.INI", "Proj/a.map", "Proj/A.MAP"})
            WriteText(m_root / file, "");
    }

    TemporaryFolder m_root;
    ScopedEnvironment m_environment;
};

TEST_F(PathTest, DriveFolderComesFromItsVariableElseTheUserDataFolder) {
    EXPECT_EQ(platform::DriveFolder('q'), m_root.Path());
    {
        ScopedEnvironment data;
        data.Set("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(platform::DriveFolder('C'), "/data/home/eovrnasi/drives/c");
    }
    m_environment.Unset("XDG_DATA_HOME");
    m_environment.Set("HOME", "/home/someone");
    EXPECT_EQ(platform::DriveFolder('c'), "/home/someone/.local/share/eovrnasi/drives/c");
}

TEST_F(PathTest, ComponentsAreFoundWithoutRegardToCase) {
    struct Case {
        const char* windows;
        const char* host; // below the scratch folder
    } cases[] = {
        {"q:\\pcdata\\p.ini", "/PCDATA/P.INI"},
        {"Q:/PCDATA//P.INI", "/PCDATA/P.INI"},
        {"q:\\pcdata\\", "/PCDATA"},
        {"q:\\pcdata\\New.ini", "/PCDATA/New.ini"},
        {"q:\\missing\\Sub\\pcdata", "/missing/Sub/pcdata"},
        {"q:\\proj\\a.map", "/Proj/a.map"}, // the exact spelling wins
        {"q:\\proj\\A.Map", "/Proj/A.MAP"}, // else the first in byte order
        {"q:\\PROJ\\SUB\\..\\.\\a.map", "/Proj/a.map"},
        {"q:\\..\\..\\pcdata", "/PCDATA"}, // ".." stops at the drive's root
        {"q:", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::HostPath(c.windows), m_root.Path() + c.host) << c.windows;
}

TEST_F(PathTest, HostPathsPassThroughAndRelativePathsStayRelative) {
    EXPECT_EQ(platform::HostPath(m_root.Path() + "\\pcdata\\p.ini"), m_root / "PCDATA/P.INI");
    EXPECT_EQ(platform::HostPath("\\\\server\\share"), "/server/share");

    std::string previous(4096, '\0');
    ASSERT_NE(getcwd(previous.data(), previous.size()), nullptr);
    ASSERT_EQ(chdir(m_root.Path().c_str()), 0);
    EXPECT_EQ(platform::HostPath("pcdata\\p.ini"), "PCDATA/P.INI");
    EXPECT_EQ(platform::HostPath(".\\proj\\sub\\..\\..\\X"), "X");
    EXPECT_EQ(platform::HostPath("..\\pcdata"), "../pcdata");
    EXPECT_EQ(platform::HostPath("pcdata\\.."), ".");
    ASSERT_EQ(chdir(previous.c_str()), 0);
}

} // namespace
