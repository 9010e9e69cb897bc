// Copying an engineering object with its aspects from the host simulator, end to end
// through the library, the host database and the Varnel stand-in: within the project
// and out of a library project of the suite; copies that fail on the way leave the
// map and the project tree as they were, and so do creates; and names from the host
// or from a library's map that would lead out of the project root.
#include "platform/Profile.h"
#include "support/OrvaniRun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class CopyCommands : public ::testing::Test {
protected:
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        ASSERT_EQ(Orvani({"setup", suite}).exitCode, 0);
        // The library project LIB holds PUMP with a node and a circuit; the project
        // PLANT, created last, opens the sessions and holds MIXER.
        for (const char* project : {"LIB", "PLANT"}) {
            ASSERT_EQ(Orvani({"project", "create", project}).exitCode, 0);
            const char* object = std::string(project) == "LIB" ? "PUMP" : "MIXER";
            ASSERT_EQ(Orvani({"host", "object", "add", object}).exitCode, 0);
            for (const char* type : {"Node Control Software", "Circuit"}) {
                const auto added = Orvani({"--project", project, "aspect", "add", object, type});
                ASSERT_EQ(added.exitCode, 0) << added.out << added.err;
            }
        }
        mapBefore = Map();
    }

    OrvaniResult Orvani(const std::vector<std::string>& args) { return RunOrvani(scratch, args); }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // The fields of the first record of `map show` with this type number and name.
    static std::vector<std::string> Record(const std::string& map, const std::string& typeNo,
                                           const std::string& name) {
        for (const std::string& line : Lines(map)) {
            std::vector<std::string> fields;
            std::istringstream in(line);
            for (std::string field; std::getline(in, field, '\t');) {
                fields.push_back(field);
            }
            if (fields.size() == 7 && fields[1] == typeNo && fields[3] == name) {
                return fields;
            }
        }
        return {};
    }
    std::string Map() { return Orvani({"map", "show"}).out; }
    // The mapping records of the objects named `name`.
    int Records(const std::string& name) {
        const std::string map = Map();
        int count = 0;
        for (std::size_t at = map.find("\t" + name + "\t"); at != std::string::npos;
             at = map.find("\t" + name + "\t", at + 1)) {
            ++count;
        }
        return count;
    }
    bool VarnelObjects(const std::string& name) const {
        return fs::exists(plant / "nodes" / name) ||
               fs::exists(plant / "nodes/pr_ci/cidata" / (name + ".ini"));
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
    fs::path plant = fs::path(suite) / "projects" / "PLANT";
    fs::path lib = fs::path(suite) / "projects" / "LIB";
    std::string mapBefore;
};

TEST_F(CopyCommands, CopiesAnObjectWithItsAspectsInTheProjectAndFromALibrary) {
    const auto same = Orvani({"copy", "MIXER", "MIXER2"});
    ASSERT_EQ(same.exitCode, 0) << same.out << same.err;
    EXPECT_EQ(Records("MIXER2"), 2);
    EXPECT_TRUE(fs::exists(plant / "nodes/MIXER2/MIXER2.ini"));
    EXPECT_TRUE(fs::exists(plant / "nodes/pr_ci/cidata/MIXER2.CIS"));

    const auto fromLibrary = Orvani({"copy", "PUMP", "FEED", "--from", "LIB"});
    ASSERT_EQ(fromLibrary.exitCode, 0) << fromLibrary.out << fromLibrary.err;
    EXPECT_EQ(Records("FEED"), 2);
    EXPECT_TRUE(fs::exists(plant / "nodes/FEED/FEED.ini"));
    EXPECT_TRUE(fs::exists(plant / "nodes/pr_ci/cidata/FEED.ini"));
    EXPECT_FALSE(VarnelObjects("PUMP")); // the library's object stays in the library
    EXPECT_TRUE(fs::exists(lib / "nodes/PUMP/PUMP.ini"));
    EXPECT_EQ(Orvani({"--project", "LIB", "map", "show"}).out.find("FEED"), std::string::npos);

    // An object the library does not have, or a name the project has already, is
    // refused.
    EXPECT_EQ(Orvani({"copy", "NONE", "X", "--from", "LIB"}).exitCode, 1);
    EXPECT_EQ(Orvani({"copy", "PUMP", "MIXER", "--from", "LIB"}).exitCode, 1);
}

TEST_F(CopyCommands, CopyThatFailsOnTheWayLeavesMapAndProjectTreeAsTheyWere) {
    const struct {
        const char* variable;
        const char* value;
        bool lockHeld; // another client holds the map's lock
        int exitCode;
        const char* text; // in the transcript
    } cases[] = {
        {"EOVRN_VARNEL_FAIL", "CopyObject", false, 1, "CopyObject failed"},
        {"EOVRN_VARNEL_DISK_FULL", "CopyObject:2", false, 1, "the disk is full"},
        {"EOVRN_UI_ANSWERS", "No,No", true, 1, "Command terminated without success"},
        {"EOVRN_VARNEL_REFUSE", "CopyObject", false, 0, ""}, // the user declined in Varnel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        fs::remove(scratch / "boxes.jsonl");
        environment.Set(c.variable, c.value);
        if (c.lockHeld) {
            WriteText((plant / "PLANT.lck").string(), "");
        }
        const std::string name = "COPY" + std::to_string(&c - cases);
        const auto copied = Orvani({"copy", "MIXER", name});
        environment.Unset(c.variable);
        fs::remove(plant / "PLANT.lck");
        EXPECT_EQ(copied.exitCode, c.exitCode) << copied.out << copied.err;
        EXPECT_NE(copied.out.find("removed again"), std::string::npos) << copied.out;
        EXPECT_EQ(Map(), mapBefore);
        EXPECT_FALSE(VarnelObjects(name));
        EXPECT_NE(ReadText(scratch / "boxes.jsonl").find(c.text), std::string::npos);
    }
}

// A create that fails the same ways leaves nothing either, and the user's next try
// makes the object under the name the first one asked for.
TEST_F(CopyCommands, CreateThatFailsOnTheWayLeavesNothingAndTheNextTryWorks) {
    ASSERT_EQ(Orvani({"host", "object", "add", "GATE"}).exitCode, 0);
    const struct {
        const char* variable;
        const char* value;
        bool lockHeld;
    } cases[] = {
        {"EOVRN_UI_ANSWERS", "No", true},
        {"EOVRN_VARNEL_DISK_FULL", "CreateCircuit:2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        environment.Set(c.variable, c.value);
        if (c.lockHeld) {
            WriteText((plant / "PLANT.lck").string(), "");
        }
        const auto added = Orvani({"aspect", "add", "GATE", "Circuit"});
        environment.Unset(c.variable);
        fs::remove(plant / "PLANT.lck");
        EXPECT_EQ(added.exitCode, 1) << added.out << added.err;
        EXPECT_EQ(Map(), mapBefore);
        EXPECT_FALSE(VarnelObjects("GATE"));
    }
    const auto added = Orvani({"aspect", "add", "GATE", "Circuit"});
    ASSERT_EQ(added.exitCode, 0) << added.out << added.err;
    EXPECT_TRUE(VarnelObjects("GATE"));
    EXPECT_EQ(Records("GATE"), 1);
}

TEST_F(CopyCommands, LibraryNameThatLeadsOutOfTheProjectRootNamesNoLibrary) {
    // A library outside the root would have this map, with the source aspect in it.
    const fs::path outside = fs::path(suite) / "OUT";
    fs::create_directories(outside);
    fs::copy_file(lib / "LIB.map", outside / "OUT.map");
    const auto pump = Record(Orvani({"--project", "LIB", "map", "show"}).out, "2", "PUMP");
    ASSERT_EQ(pump.size(), 7u);
    ASSERT_EQ(Orvani({"host", "object", "add", "OUTCOPY"}).exitCode, 0);
    const auto added = Lines(Orvani({"aspect", "add", "OUTCOPY", "Circuit"}).out);
    ASSERT_FALSE(added.empty());
    // The copy is named after the aspect's description, not after the object that
    // has a circuit already.
    ASSERT_TRUE(WritePrivateProfileStringA("EOOptions", "NameFromAspectDescription", "1",
                                           (plant / "PLANT.INI").string().c_str()));
    for (const char* library : {"..\\OUT", "../OUT", "/tmp"}) {
        SCOPED_TRACE(library);
        fs::remove(scratch / "boxes.jsonl");
        const auto called = Orvani({"call", "EOVRNDuplicate", "ASPTYPEID:=" + pump[0],
                                    "ASPSRCID:=" + pump[2], "ASPINSTID:=" + added.back(),
                                    "ASPINSTDESC=OUTC2", "ASPPREFIX=", "ASPRELREFDES=", "EOID:=1",
                                    "LIB_CONNECTSTRING=host", std::string("LIB_PROJ=") + library});
        EXPECT_EQ(called.exitCode, 1) << called.out << called.err;
        EXPECT_NE(ReadText(scratch / "boxes.jsonl").find("Instance could not be found in Library"),
                  std::string::npos);
    }
    EXPECT_FALSE(VarnelObjects("OUTC2"));
    // The same call with the library's own name copies.
    const auto called = Orvani({"call", "EOVRNDuplicate", "ASPTYPEID:=" + pump[0],
                                "ASPSRCID:=" + pump[2], "ASPINSTID:=" + added.back(),
                                "ASPINSTDESC=OUTC2", "ASPPREFIX=", "ASPRELREFDES=", "EOID:=1",
                                "LIB_CONNECTSTRING=host", "LIB_PROJ=LIB"});
    EXPECT_EQ(called.exitCode, 0) << called.out << called.err;
    EXPECT_TRUE(VarnelObjects("OUTC2"));

    // A library whose map names its circuit "..\X": the name would become a file of
    // this project, outside its folders.
    ASSERT_EQ(Orvani({"--project", "LIB", "call", "EOVRNMapToTxt"}).exitCode, 0);
    std::string text = ReadText((lib / "LIB.txt").string());
    ASSERT_NE(text.rfind("PUMP"), std::string::npos);
    text.replace(text.rfind("PUMP"), 4, "..\\X");
    WriteText((lib / "LIB.txt").string(), text);
    ASSERT_EQ(Orvani({"--project", "LIB", "call", "EOVRNTxtToMap"}).exitCode, 0);
    fs::remove(scratch / "boxes.jsonl");
    ASSERT_TRUE(WritePrivateProfileStringA("EOOptions", "NameFromAspectDescription", "0",
                                           (plant / "PLANT.INI").string().c_str()));
    const auto escaping = Orvani({"copy", "PUMP", "ESCAPE", "--from", "LIB"});
    EXPECT_EQ(escaping.exitCode, 1) << escaping.out << escaping.err;
    EXPECT_NE(ReadText(scratch / "boxes.jsonl").find("would lead out of the project folder"),
              std::string::npos);
    EXPECT_EQ(Records("ESCAPE"), 1); // the node only
    EXPECT_FALSE(fs::exists(fs::path(suite) / "projects/PLANT/nodes/X.ini"));
}

} // namespace
