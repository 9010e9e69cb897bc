// Projects and aspects made from the host simulator, end to end through the library,
// the host database and the Varnel stand-in.
#include "mapping/MapFileLocks.h"
#include "platform/Profile.h"
#include "support/OrvaniRun.h"
#include "support/TextFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Makes projects and aspects through orvani commands and checks that the places recording them
// agree: the files in the project's folder, the mapping records and the host's own lists. The
// fixture sets up an empty suite only, so a test creates project PLANT itself before it adds
// objects and then aspects to them. Options reach the commands through ini files, and answers to
// message boxes through an environment variable. Much of the checking is about what a refused,
// interrupted or repeated command leaves behind.
class ProjectCommands : public ::testing::Test {
protected:
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        ASSERT_EQ(Orvani({"setup", suite}).exitCode, 0);
    }

    OrvaniResult Orvani(const std::vector<std::string>& args) { return RunOrvani(scratch, args); }

    // Changes one key and leaves the rest of the file as it is. The project must exist by then,
    // since the call creates no folders. A failed assertion returns from this helper only; the
    // test is marked failed but goes on.
    void SetOption(const std::string& section, const std::string& key, const std::string& value) {
        const std::string file = (project / "PLANT.INI").string();
        ASSERT_TRUE(
            WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()));
    }

    // Project PLANT with objects TANK and SILO, whose Type Circuit aspects take their
    // Varnel names from their descriptions.
    void MakeTankAndSilo() {
        ASSERT_EQ(Orvani({"project", "create", "PLANT"}).exitCode, 0);
        for (const char* object : {"TANK", "SILO"}) {
            ASSERT_EQ(Orvani({"host", "object", "add", object}).exitCode, 0);
        }
        SetOption("EOOptions", "NameFromAspectDescription", "1");
    }
    // Both objects get the same description, so with NameFromAspectDescription on, the second
    // aspect asks for the type circuit name the first one took. The new aspect's id is the last
    // line of a successful run's output.
    OrvaniResult AddLevelAspect(const char* object) {
        return Orvani({"aspect", "add", object, "Type Circuit", "--desc", "LEVEL"});
    }
    fs::path LevelFile() const { return project / "nodes" / "pr_tc" / "tcdata" / "LEVEL.ini"; }
    // The mapping records of the type circuit LEVEL.
    std::vector<std::string> LevelRecords() {
        std::vector<std::string> records;
        for (const auto& line : LinesOf(Orvani({"map", "show"}).out)) {
            // The second field of a record tells its kind: 0 for a project, 1 for a node, 3 for a
            // type circuit. The tabs on both sides make a whole field match, so 13 is not taken
            // for 3.
            if (line.find("\t3\t") != std::string::npos &&
                line.find("\tLEVEL\t") != std::string::npos) {
                records.push_back(line);
            }
        }
        return records;
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
    fs::path project = fs::path(suite) / "projects" / "PLANT";
};

TEST_F(ProjectCommands, CreateRegistersOnceAndMapsTheProject) {
    const auto created = Orvani({"project", "create", "PLANT"});
    ASSERT_EQ(created.exitCode, 0) << created.out << created.err;
    EXPECT_TRUE(fs::is_directory(project / "nodes"));
    EXPECT_TRUE(fs::exists(project / "PLANT.INI")); // the Varnel project behind the aspect

    // The library's own records too: the header, the version record, six aspect types.
    const auto map = LinesOf(Orvani({"map", "show", "--all"}).out);
    // One header, one version record, six aspect types and PLANT make 9. Fatal, because map[8] is
    // read below.
    ASSERT_EQ(map.size(), 9u);
    EXPECT_EQ(map[1], "1111111111\t111\t0\t4.1/0\t0\t0\t0");
    // Compares from the first tab on, leaving out the leading id.
    EXPECT_EQ(map[8].substr(map[8].find('\t')), "\t0\t1\tPLANT\t0\t0\t0");
    EXPECT_EQ(LinesOf(Orvani({"map", "show"}).out),
              (std::vector<std::string>{map[0], map[8]})); // without them, the header and PLANT
    const auto registrations = LinesOf(Orvani({"host", "registrations"}).out);
    EXPECT_EQ(registrations.size(), 105u); // the header and 104

    // Creating the project again succeeds but must add nothing: the map stays the same line for
    // line, and no registration is doubled.
    const auto again = Orvani({"project", "create", "PLANT"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(LinesOf(Orvani({"map", "show", "--all"}).out), map);
    EXPECT_EQ(LinesOf(Orvani({"host", "registrations"}).out).size(), 105u);
}

TEST_F(ProjectCommands, CreateShowsItsTracesWhenTheSwitchIsOn) {
    const std::string suiteOptions = suite + "/env/vrn.ini";
    ASSERT_TRUE(
        WritePrivateProfileStringA("SetVrnMessage", "SetVrnMsg", "1", suiteOptions.c_str()));
    ASSERT_EQ(Orvani({"project", "create", "PLANT"}).exitCode, 0);
    int traces = 0;
    for (const auto& box : TranscriptLines(scratch / "boxes.jsonl")) {
        // rfind with position 0 matches only at the start of the text, and the result counts as 0
        // or 1.
        traces += box.value("text", "").rfind("VRNIProjectCreate: ", 0) == 0;
    }
    EXPECT_EQ(traces, 1);
}

TEST_F(ProjectCommands, ACreateCutShortIsFinishedByTheNextOne) {
    // No session opens while the suite lists no Varnel version.
    const std::string products = suite + "/env/product.ini";
    WritePrivateProfileStringA("Varnel", "NumOfVRNVersions", "0", products.c_str());
    EXPECT_NE(Orvani({"project", "create", "PLANT"}).exitCode, 0);
    EXPECT_EQ(LinesOf(Orvani({"map", "show", "--all"}).out).size(), 8u); // the aspect is not mapped
    // With the version listed again, the same command picks up the unmapped aspect: the map grows
    // from 8 lines to 9, not 10.
    WritePrivateProfileStringA("Varnel", "NumOfVRNVersions", "1", products.c_str());
    const auto again = Orvani({"project", "create", "PLANT"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(LinesOf(Orvani({"map", "show", "--all"}).out).size(), 9u);
    EXPECT_TRUE(fs::exists(project / "PLANT.INI"));
}

TEST_F(ProjectCommands, AspectsBecomeVarnelObjectsAndMappingRecords) {
    ASSERT_EQ(Orvani({"project", "create", "PLANT"}).exitCode, 0);
    for (const char* object : {"PUMP", "BELT"}) {
        ASSERT_EQ(Orvani({"host", "object", "add", object}).exitCode, 0);
    }
    SetOption("EOOptions", "GenerateNodeName", "1");
    // The next number is the last one plus 1, so the node of PUMP is named PUMP7.
    SetOption("EOGenerateName", "LastNodeNumber", "6");
    const auto node = Orvani({"aspect", "add", "PUMP", "Node Control Software"});
    ASSERT_EQ(node.exitCode, 0) << node.out << node.err;
    const std::string nodeId = LinesOf(node.out).back();
    EXPECT_TRUE(fs::exists(project / "nodes" / "PUMP7" / "PUMP7.ini"));
    EXPECT_NE(Orvani({"map", "show"}).out.find("\t1\t" + nodeId + "\tPUMP7\t0\t0\t0"),
              std::string::npos);

    // The counter is back at 6: Varnel's node PUMP7 exists, the aspect is not kept.
    SetOption("EOGenerateName", "LastNodeNumber", "6");
    const auto before = Orvani({"map", "show"}).out;
    const auto twice = Orvani({"aspect", "add", "PUMP", "Node Control Software"});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_EQ(Orvani({"map", "show"}).out, before);
    // No bare aspect id after FALSE: a reader would take it for a new aspect.
    const std::string removed = LinesOf(twice.out).back();
    ASSERT_EQ(removed.rfind("aspect ", 0), 0u) << twice.out;
    ASSERT_NE(removed.find(" removed again"), std::string::npos) << twice.out;
    // "aspect " is 7 characters long, so the id runs from position 7 to the next space: in "aspect
    // 12 removed again" that space is at 9, which gives 2 characters, "12".
    const std::string removedId = removed.substr(7, removed.find(' ', 7) - 7);
    EXPECT_EQ(Orvani({"host", "aspects"}).out.find("\t" + removedId + "\t"), std::string::npos);

    // Taken from the project's folder, "../x" would be projects/x, beside PLANT; nothing may
    // appear there. A refused name is the library's FALSE and exits with 1, while the unknown
    // aspect type below is a usage error and exits with 2.
    const auto bad = Orvani({"aspect", "add", "BELT", "Circuit", "--attr", "Name=../x"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_FALSE(fs::exists(fs::path(suite) / "projects" / "x"));
    EXPECT_EQ(Orvani({"aspect", "add", "BELT", "Gadget"}).exitCode, 2);
}

TEST_F(ProjectCommands, ARunWithoutAPersonGivesUpOnALockFileLeftBehind) {
    ASSERT_EQ(Orvani({"project", "create", "PLANT"}).exitCode, 0);
    ASSERT_EQ(Orvani({"host", "object", "add", "PUMP"}).exitCode, 0);
    std::ofstream(project / "PLANT.lck").close(); // a client that never gave the map back
    const auto added = Orvani({"aspect", "add", "PUMP", "Node Control Software"});
    EXPECT_EQ(added.exitCode, 1);
    int retries = 0;
    std::string last;
    for (const auto& box : TranscriptLines(scratch / "boxes.jsonl")) {
        last = box.value("title", "");
        retries += box.value("text", "").rfind("Lock file for the project", 0) == 0;
    }
    // The question appears once more than it is retried: the last time it is shown, the run gives
    // up. The box after it is the error whose title is checked next.
    EXPECT_EQ(retries, mapfile::RetryQuestion::kUnattendedRetries + 1);
    EXPECT_EQ(last, "Orvani - LPS #00143");
    EXPECT_TRUE(fs::exists(project / "PLANT.lck")) << "it is another client's to remove";
}

// Several aspects share one type circuit: the second asks whether to refer to it.
TEST_F(ProjectCommands, TypeCircuitAspectsShareOneTypeCircuitByReference) {
    MakeTankAndSilo();
    const auto first = AddLevelAspect("TANK");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    ASSERT_TRUE(fs::exists(LevelFile()));
    // Counts over the whole transcript, which is not cleared between commands, so the totals add
    // up: 1 after the refusal, 2 after the second try. The text must match exactly, with both
    // spaces after "a".
    auto referenceQuestions = [&] {
        int count = 0;
        for (const auto& box : TranscriptLines(scratch / "boxes.jsonl")) {
            count += box.value("text", "") ==
                     "Do you want to create a  reference to type circuit LEVEL ?";
        }
        return count;
    };

    environment.Set("EOVRN_UI_ANSWERS", "No");
    const auto map = Orvani({"map", "show"}).out;
    const auto refused = AddLevelAspect("SILO");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(referenceQuestions(), 1);
    EXPECT_NE(refused.err.find("VRN type circuit  \"LEVEL\"  already exists."), std::string::npos)
        << refused.err;
    // A refusal must leave no trace of SILO's aspect in the map, and must not take away the type
    // circuit that TANK's aspect still uses.
    EXPECT_EQ(Orvani({"map", "show"}).out, map);
    EXPECT_TRUE(fs::exists(LevelFile()));

    environment.Set("EOVRN_UI_ANSWERS", "Yes");
    const auto shared = AddLevelAspect("SILO");
    ASSERT_EQ(shared.exitCode, 0) << shared.out << shared.err;
    EXPECT_EQ(referenceQuestions(), 2);
    const auto records = LevelRecords();
    ASSERT_EQ(records.size(), 2u);
    // Records stand in the order the aspects were added, TANK's before SILO's, each with its own
    // aspect id but the same circuit name.
    EXPECT_NE(records[0].find("\t" + LinesOf(first.out).back() + "\t"), std::string::npos);
    EXPECT_NE(records[1].find("\t" + LinesOf(shared.out).back() + "\t"), std::string::npos);
}

// The type circuit goes only with the last aspect that uses it.
TEST_F(ProjectCommands, DeletingASharedTypeCircuitKeepsItForTheOtherAspect) {
    MakeTankAndSilo();
    environment.Set("EOVRN_UI_ANSWERS", "Yes");
    const auto first = AddLevelAspect("TANK");
    const auto second = AddLevelAspect("SILO");
    ASSERT_EQ(first.exitCode + second.exitCode, 0) << first.err << second.err;
    const auto records = LevelRecords();
    ASSERT_EQ(records.size(), 2u);
    // The first field is the aspect type's id, which both aspects share. It is read before the
    // deletes, while there are still records to take it from.
    const std::string typeId = records[0].substr(0, records[0].find('\t'));
    auto deleteAspect = [&](const OrvaniResult& added) {
        return Orvani({"call", "EOVRNDelete", "ASPTYPEID:=" + typeId,
                       "ASPINSTID:=" + LinesOf(added.out).back()});
    };
    const auto firstDelete = deleteAspect(first);
    EXPECT_EQ(firstDelete.exitCode, 0) << firstDelete.err;
    EXPECT_TRUE(fs::exists(LevelFile()));
    // The first delete removes only its own record; the file goes with the second, when no record
    // refers to it any more.
    EXPECT_EQ(LevelRecords().size(), 1u);
    EXPECT_EQ(deleteAspect(second).exitCode, 0);
    EXPECT_FALSE(fs::exists(LevelFile()));
    EXPECT_TRUE(LevelRecords().empty());
}

} // namespace
