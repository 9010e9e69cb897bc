// Project delete, its preparing question, and project import, against the Varnel
// stand-in's project tree.
#include "mapping/VRNIMapping.h"

#include "objects/VarnelProjectFixture.h"
#ifndef _WIN32
#include "support/ChildProcess.h"
#endif
#include "support/OrvaniRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Each call builds a CVRNIMapping of its own, so nothing passes from one call to the next in that
// object: a repeated import or delete has only the files, the options and the project list to go
// by. The fixture supplies project P with its options file, and the methods here add the files
// that a test needs.
class ProjectLifecycleTest : public VarnelProjectFixture {
protected:
    void WriteFile(const fs::path& path) {
        // Only the names and the presence of these files matter to the checks; the text is a
        // filler.
        std::ofstream(path) << "content of " << path.filename();
    }
    bool Prepare() { return CVRNIMapping().VRNIPrepareProjectDelete("P", m_root); }
    bool Delete() {
        return CVRNIMapping().VRNIProjectDelete("host.db", "P", "alice", "s3cret", "EOVRN", "EOVRN",
                                                "C:\\plants\\P", m_root);
    }
    bool Import(const std::string& exported, const std::string& imported) {
        return CVRNIMapping().VRNIProjectImport(exported, imported, m_root);
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : LibraryBoxes()) {
            texts.push_back(box.text);
        }
        return texts;
    }
    std::string Listed(const std::string& project) const {
        return ReadIni("Projects", project.c_str(), m_root + "/Projroot.ini");
    }
    // A project folder as the host's import leaves it: the new name outside, the old
    // one on the files inside.
    fs::path Arrived(const std::string& folder, const std::string& stem) {
        // The options file arrives with the extension in capitals, so a test can see whether the
        // import renamed it: the new name has ".ini".
        const fs::path dir = fs::path(m_root) / folder;
        fs::create_directories(dir);
        WriteFile(dir / (stem + ".map"));
        WriteFile(dir / (stem + ".INI"));
        return dir;
    }

    const std::string m_question132 =
        "Delete option for nodes or circuits or type circuits is set.\n\nDo you want to  d e l e "
        "t e  the project nevertheless?";
    const std::string m_question133 =
        "Do you really want to delete all nodes, circuits and type circuits?";
};

// No P.map is written here. Both calls then report success at once, and the folder that is still
// there shows that the delete did not go on to Varnel.
TEST_F(ProjectLifecycleTest, ProjectWithoutMapGoesWithoutQuestionOrVarnel) {
    EXPECT_TRUE(Prepare());
    EXPECT_TRUE(Delete());
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(fs::exists(Project())) << "Varnel was not asked";
}

TEST_F(ProjectLifecycleTest, PrepareAsksByTheDeleteOptions) {
    WriteFile(Project() / "P.map");
    struct Case {
        const char* option;
        int answer;
        bool result;
        std::string question;
    };
    // With no option set the plain question is asked, and any one of the three options brings the
    // question that warns of it. The result depends on the answer alone, so an option does not
    // forbid the delete.
    const Case cases[] = {
        {nullptr, IDYES, true, m_question133},
        {nullptr, IDNO, false, m_question133},
        {"NotDeleteCIData", IDYES, true, m_question132},
        {"NotDeleteNodeData", IDNO, false, m_question132},
        {"NotDeleteTCData", IDYES, true, m_question132},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option ? c.option : "no option");
        for (const char* key : {"NotDeleteCIData", "NotDeleteNodeData", "NotDeleteTCData"}) {
            // All three options are written for every case, so that the one set by the case before
            // is cleared.
            SetOption("EOOptions", key, c.option && std::string(key) == c.option ? "1" : "0");
        }
        // The boxes pile up over the cases, so each case counts from here: exactly one more may
        // appear.
        const std::size_t before = m_boxes.Shown().size();
        m_boxes.Answer(c.answer);
        EXPECT_EQ(Prepare(), c.result);
        ASSERT_EQ(m_boxes.Shown().size(), before + 1);
        EXPECT_EQ(m_boxes.Shown().back().text, c.question);
        // The low four bits of the type hold the choice of buttons; the mask drops the icon bits,
        // which this test leaves open.
        EXPECT_EQ(m_boxes.Shown().back().type & 0xF, static_cast<UINT>(MB_YESNO));
    }
}

TEST_F(ProjectLifecycleTest, DeleteRemovesTheVarnelProject) {
    WriteFile(Project() / "P.map");
    EXPECT_TRUE(Delete());
    EXPECT_FALSE(fs::exists(Project()));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ProjectLifecycleTest, DeleteOfAProjectWithoutOptionsFileAsksNoVarnel) {
    WriteFile(Project() / "P.map");
    fs::remove(OptionsFile());
    // Makes the delete fail if Varnel is asked after all, as in FailedDeleteIsReported. Success
    // with the map still in place therefore shows that it was not.
    m_environment.Set("EOVRN_VARNEL_FAIL", "DeleteCA");
    EXPECT_TRUE(Delete());
    EXPECT_TRUE(fs::exists(Project() / "P.map"));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ProjectLifecycleTest, FailedDeleteIsReported) {
    WriteFile(Project() / "P.map");
    m_environment.Set("EOVRN_VARNEL_FAIL", "DeleteCA");
    EXPECT_FALSE(Delete());
    EXPECT_EQ(ShownIds(), std::vector<unsigned>{134});
    EXPECT_TRUE(fs::exists(Project() / "P.map"));
}

TEST_F(ProjectLifecycleTest, ImportRenamesAndRegistersTheProject) {
    struct Case {
        const char* exported;
        const char* imported;
    };
    // A real rename, an unchanged name, and a name that differs only in case, which still counts
    // as a rename.
    for (const Case c : {Case{"OLD", "NEW"}, Case{"SAME", "SAME"}, Case{"plant", "PLANT"}}) {
        SCOPED_TRACE(c.imported);
        const fs::path dir = Arrived(c.imported, c.exported);
        EXPECT_TRUE(Import(c.exported, c.imported));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no fixed order. Sorted, the capital letters of the new names
        // come before "nodes", which the expected list relies on.
        std::sort(names.begin(), names.end());
        // The std::string makes this a comparison of text and not of pointers. With equal names
        // nothing is renamed and ".INI" stays.
        const std::string options = c.exported == std::string(c.imported) ? ".INI" : ".ini";
        EXPECT_EQ(names, (std::vector<std::string>{std::string(c.imported) + options,
                                                   std::string(c.imported) + ".map", "nodes"}));
        EXPECT_NE(Listed(c.imported), "<none>");
    }
    EXPECT_TRUE(BoxTexts().empty());
}

// The map is renamed before the options file. If the second rename cannot be done, the first is
// undone, so the folder is as it arrived and the import can be repeated once the file is there.
TEST_F(ProjectLifecycleTest, ImportFailuresLeaveWhatTheyMust) {
    const fs::path dir = Arrived("NEW", "OLD");
    fs::remove(dir / "OLD.INI");
    EXPECT_FALSE(Import("OLD", "NEW"));
    EXPECT_TRUE(fs::exists(dir / "OLD.map")) << "the map takes its old name again";
    EXPECT_FALSE(fs::exists(dir / "NEW.map"));
    EXPECT_EQ(Listed("NEW"), "<none>");

    EXPECT_FALSE(Import("GONE", "NEW"));
    // A name that would lead out of the project's own folder is refused, both as the old and as
    // the new name.
    EXPECT_FALSE(Import("..", "NEW"));
    EXPECT_FALSE(Import("OLD", "..\\NEW"));
    EXPECT_EQ(ShownIds(), (std::vector<unsigned>{135, 135, 135}));

    // With the options file there, the same import goes through.
    WriteFile(dir / "OLD.INI");
    EXPECT_TRUE(Import("OLD", "NEW"));
    EXPECT_TRUE(fs::exists(dir / "NEW.map"));
    EXPECT_NE(Listed("NEW"), "<none>");

    m_environment.Set("EOVRN_VARNEL_FAIL", "AddAdministrationData");
    // The names are equal, so no rename is involved and the failure comes from the registration
    // alone.
    EXPECT_FALSE(Import("NEW", "NEW"));
    EXPECT_EQ(ShownIds().size(), 3U) << "a refused registration shows nothing of ours";
}

// An import judges by the files it finds: a file that already has the new name counts as done, and
// only the rest is renamed before the project is registered.
TEST_F(ProjectLifecycleTest, ImportCutShortIsRepeatedFromWhereItStopped) {
    const struct {
        const char* folder;
        std::vector<const char*> files; // what an import cut short left
        const char* varnelFails;        // the first try's registration fails
    } cases[] = {
        {"A", {"A.map", "OLD.INI"}, nullptr},   // killed between the two renames
        {"B", {"B.map", "B.INI"}, nullptr},     // killed before the registration
        {"C", {"OLD.map", "OLD.INI"}, "AddAdministrationData"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path dir = fs::path(m_root) / c.folder;
        fs::create_directories(dir);
        for (const char* file : c.files)
            WriteFile(dir / file);
        if (c.varnelFails) {
            m_environment.Set("EOVRN_VARNEL_FAIL", c.varnelFails);
            EXPECT_FALSE(Import("OLD", c.folder));
            // The fault has to be lifted before the second try, which then must finish whatever
            // the first one left.
            m_environment.Unset("EOVRN_VARNEL_FAIL");
        }
        EXPECT_TRUE(Import("OLD", c.folder));
        EXPECT_TRUE(fs::exists(dir / (std::string(c.folder) + ".map")));
        EXPECT_FALSE(fs::exists(dir / "OLD.map"));
        EXPECT_FALSE(fs::exists(dir / "OLD.INI"));
        EXPECT_NE(Listed(c.folder), "<none>");
    }
    EXPECT_TRUE(BoxTexts().empty());
}

#ifndef _WIN32 // POSIX only: cmake/WindowsTests.cmake says why
TEST_F(ProjectLifecycleTest, ImportKilledAtAnyMomentIsRepeatedToTheEnd) {
    // A fixed seed gives the same pauses on each run, though where the kill lands still depends on
    // the machine's timing.
    std::mt19937 random(20261215);
    // The range is meant to spread the kills from before the first rename to after the
    // registration, and the repeat has to succeed in either case.
    std::uniform_int_distribution<int> pauseMicroseconds(0, 1500);
    for (int kill = 0; kill < 40; ++kill) {
        // A new name each round, so an entry left by an earlier round cannot pass for this one's.
        const std::string name = "K" + std::to_string(kill);
        SCOPED_TRACE(name);
        const fs::path dir = Arrived(name, "OLD");
        ChildProcess importer([&] { return Import("OLD", name) ? 0 : 1; });
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        importer.Kill();
        EXPECT_TRUE(Import("OLD", name));
        EXPECT_TRUE(fs::exists(dir / (name + ".map")));
        EXPECT_TRUE(fs::exists(dir / (name + ".ini")));
        EXPECT_FALSE(fs::exists(dir / "OLD.map"));
        EXPECT_NE(Listed(name), "<none>");
    }
    EXPECT_TRUE(BoxTexts().empty());
}
#endif

} // namespace
