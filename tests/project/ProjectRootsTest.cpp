// Project roots and command help from eoprod.ini.
#include "project/ProjectRoots.h"

#include "support/SuiteFixture.h"

namespace {

class ProjectRootsTest : public SuiteFixture {
protected:
    // Replaces the file on each call, so a case never sees the entries of the one before.
    void WriteEoprod(const std::string& text) { WriteText(EnvDir() + "/eoprod.ini", text); }
};

TEST_F(ProjectRootsTest, FindsTheFirstMatchingRoot) {
    // Roots are tried in the order of their numbers and the first prefix wins, not the longest:
    // C:\Pr\x matches Root1=C:\P and gives E:\one, although Root2=C:\Pr fits better. Case is
    // ignored, and the numbering counts only up to NumOfRoots.
    const struct {
        const char* ini;
        const char* projectPath;
        BOOL found;
        const char* root;
    } cases[] = {
        {"NumOfRoots=1\nRoot1=C:\\Projects\nRootMountPath1=D:\\Varnel\n", "c:\\projects\\plant",
         TRUE, "D:\\Varnel"},
        // A plain prefix: no separator is required after the root.
        {"NumOfRoots=1\nRoot1=C:\\Projects\nRootMountPath1=D:\\Varnel\n", "c:\\projects2\\plant",
         TRUE, "D:\\Varnel"},
        {"NumOfRoots=2\nRoot1=C:\\P\nRootMountPath1=E:\\one\nRoot2=C:\\Pr\nRootMountPath2=F:"
         "\\two\n",
         "C:\\Pr\\x", TRUE, "E:\\one"},
        {"NumOfRoots=2\nRoot1=X:\\\nRootMountPath1=E:\\one\nRoot2=C:\\\nRootMountPath2=F:\\two\n",
         "C:\\plant", TRUE, "F:\\two"},
        {"NumOfRoots=1\nRoot1=C:\\Projects\n", "C:\\Projects\\a", TRUE, "<empty>"},
        // A hole in the numbering hides the roots after it.
        {"NumOfRoots=2\nRoot2=C:\\\nRootMountPath2=F:\\two\n", "C:\\plant", FALSE, ""},
        {"NumOfRoots=1\nRoot1=C:\\Projects\nRootMountPath1=D:\\V\n", "C:\\Proj", FALSE, ""},
        {"NumOfRoots=0\nRoot1=C:\\\nRootMountPath1=D:\\V\n", "C:\\a", FALSE, ""},
        {"Root1=C:\\\nRootMountPath1=D:\\V\n", "C:\\a", FALSE, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteEoprod(std::string("[Project Roots]\n") + c.ini);
        char drive = '?';
        std::string root = "unchanged";
        EXPECT_EQ(FindProjectRoot(c.projectPath, drive, root), c.found);
        // The outputs are compared only when a root was found; nothing is asserted about them
        // after a miss.
        if (c.found) {
            EXPECT_EQ(root, c.root);
            // The drive is the first character of the mount path, not of the project path: D for
            // c:\projects\plant in the first case.
            EXPECT_EQ(drive, c.root[0]);
        }
    }
}

TEST_F(ProjectRootsTest, NoEoprodIniNoRoot) {
    char drive = '?';
    std::string root;
    EXPECT_FALSE(FindProjectRoot("C:\\a", drive, root));
}

class CommandHelpTest : public ProjectRootsTest {
protected:
    void SetUp() override {
        // The base class goes first, because the transcript's path is formed from the root it
        // provides.
        ProjectRootsTest::SetUp();
        m_environment.Set("EOVRN_UI_TRANSCRIPT", Transcript());
    }
    std::string Transcript() const { return Root() + "/transcript.jsonl"; }
};

TEST_F(CommandHelpTest, OpensTheLastVersionsHelpAtTheCommandsContext) {
    // The version count picks the path, so with 3 the help file is taken from Aspect_Type_Path3.
    WriteEoprod("[EO Varnel]\nNumOfEOVRNVersions=3\nAspect_Type_Path1=C:\\v1\n"
                "Aspect_Type_Path2=C:\\v2\nAspect_Type_Path3=C:\\v3\n");
    // A context of 0 means that the command has no help of its own: the call still succeeds but
    // writes nothing to the transcript.
    const struct {
        int command;
        int context; // 0: none
    } cases[] = {{0, 0},    {1, 0},    {2, 140},  {3, 150}, {4, 0},    {5, 100},
                 {6, 110},  {7, 120},  {8, 170},  {9, 180}, {10, 130}, {11, 220},
                 {12, 190}, {13, 200}, {14, 210}, {15, 0},  {16, 230}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Removed each time, so that the text read below is this command's line alone.
        std::filesystem::remove(Transcript());
        EXPECT_TRUE(ShowCommandHelp("HELP", c.command));
        const std::string expected = c.context == 0
                                         ? ""
                                         : R"({"context":)" + std::to_string(c.context) +
                                               R"(,"help":"C:\\v3\\eovrnasi.hlp"})" + "\n";
        EXPECT_EQ(ReadText(Transcript()), expected);
    }
}

// Command 2 has a help context, so the failure comes from the versions: no entries at all, a count
// of 2 with only the first path, and a count of 0.
TEST_F(CommandHelpTest, MissingVersionsShowNoHelp) {
    for (const char* ini : {"", "[EO Varnel]\nNumOfEOVRNVersions=2\nAspect_Type_Path1=C:\\v1\n",
                            "[EO Varnel]\nNumOfEOVRNVersions=0\n"}) {
        WriteEoprod(ini);
        EXPECT_FALSE(ShowCommandHelp("HELP", 2)) << ini;
    }
    EXPECT_EQ(ReadText(Transcript()), "");
}

} // namespace
