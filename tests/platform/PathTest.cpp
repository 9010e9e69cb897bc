// PathTest.cpp - Windows paths mapped to host paths: drives, separators, case.
#include "platform/Path.h"
#include "platform/File.h"

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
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
        // Looked up from the longest part that exists as written.
        {"q:\\Proj\\sub", "/Proj/sub"},
        {"q:\\Proj\\SUB\\New.txt", "/Proj/sub/New.txt"},
        {"q:\\Proj\\sub\\x\\y", "/Proj/sub/x/y"},
        {"q:\\Proj\\a.map\\x", "/Proj/a.map/x"}, // below a file, nothing exists
        {"q:\\pcdata\\p.ini\\x", "/PCDATA/P.INI/x"},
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

// The case-blind look-up keeps a folder's listing: every change to the folder, made
// through the platform or behind its back by someone else, is seen by the next
// look-up. Someone else's change comes a clock tick after the last look-up, as on a
// file system whose times are coarse it can be told apart only then.
TEST_F(PathTest, LookUpsSeeEveryChangeOfAFolderTheyListed) {
    const std::string proj = m_root / "Proj";
    const auto elsewhere = [](const std::function<void()>& change) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        change();
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* windows;
        const char* host; // below the scratch folder
    } steps[] = {
        {"nothing yet", [] {}, "q:\\proj\\b.txt", "/Proj/b.txt"},
        {"someone else makes B.TXT", [&] { elsewhere([&] { WriteText(proj + "/B.TXT", ""); }); },
         "q:\\proj\\b.txt", "/Proj/B.TXT"},
        {"we write C.txt", [] { platform::ReplaceFileContent("q:\\proj\\C.txt", "c", 1); },
         "q:\\proj\\c.TXT", "/Proj/C.txt"},
        {"we rename C.txt to D.txt",
         [] { ASSERT_TRUE(platform::MoveFile("q:\\proj\\c.txt", "q:\\proj\\D.txt")); },
         "q:\\proj\\C.TXT", "/Proj/C.TXT"},
        {"D.txt is there", [] {}, "q:\\proj\\d.TXT", "/Proj/D.txt"},
        {"someone else renames B.TXT away",
         [&] { elsewhere([&] { std::rename((proj + "/B.TXT").c_str(), (proj + "/x").c_str()); }); },
         "q:\\proj\\b.txt", "/Proj/b.txt"},
        {"we delete A.MAP", [] { ASSERT_TRUE(platform::DeleteFile("q:\\proj\\A.MAP")); },
         "q:\\proj\\A.Map", "/Proj/a.map"},
        {"someone else removes a.map",
         [&] { elsewhere([&] { std::remove((proj + "/a.map").c_str()); }); }, "q:\\proj\\A.Map",
         "/Proj/A.Map"},
        {"we make E.log",
         [] {
             platform::File("q:\\proj\\E.log", platform::FileAccess::write,
                            platform::FileShare::denyNone, platform::FileCreation::createAlways);
         },
         "q:\\proj\\e.LOG", "/Proj/E.log"},
        {"we make folder NewSub",
         [] { ASSERT_TRUE(platform::CreateDirectory("q:\\proj\\NewSub")); }, "q:\\proj\\newsub\\x",
         "/Proj/NewSub/x"},
        {"we remove it", [] { ASSERT_TRUE(platform::RemoveDirectory("q:\\proj\\NEWSUB")); },
         "q:\\proj\\newsub\\x", "/Proj/newsub/x"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(platform::HostPath(step.windows), m_root.Path() + step.host);
    }
}

} // namespace
