// The host simulator: suites, export calls, scripts and bad input.
#include "support/OrvaniRun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#ifdef _WIN32
#include "support/win32/FileAccessList.h"
#endif

namespace {

// Runs the orvani command line against a throwaway suite and judges each run by its exit code, its
// printed text and, where it matters, the message boxes recorded in a transcript file. The fixture
// makes the suite and its project DEMO afresh for each test, and environment variables tell the
// commands where the suite and the logs lie. The tests then call library exports singly or from a
// script, some after damaging a file the call depends on. One test reads the files themselves to
// see where the suite's password ended up.
class OrvaniTest : public ::testing::Test {
protected:
    // The variables are set before the first command, because "project create" names no suite and
    // has to find it through ORVANI_SUITE. A fatal failure in here makes GoogleTest skip the test
    // body, so no test runs on a half-made suite.
    void SetUp() override {
        suite = scratch / "suite";
        environment.Set("ORVANI_SUITE", suite);
        environment.Set("EOVRN_UI_TRANSCRIPT", transcript);
        environment.Set("EOVRN_EVENT_LOG", scratch / "events.jsonl");
        environment.Set("XDG_CONFIG_HOME", scratch / "config");
        environment.Unset("EOVRN_UI");
        environment.Unset("EOVRN_UI_ANSWERS");
        const auto setup = RunOrvani(scratch, {"setup", suite, "--password", "s3cret-pw"});
        ASSERT_EQ(setup.exitCode, 0) << setup.err;
        const auto project = RunOrvani(scratch, {"project", "create", "DEMO"});
        ASSERT_EQ(project.exitCode, 0) << project.err;
    }

    // Stands first because the initializer of transcript uses it: members are built in the order
    // they are declared, and destroyed in reverse.
    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite;
    std::string transcript = scratch / "boxes.jsonl";
};

TEST_F(OrvaniTest, InitResultsAndTheBoxesTheyShow) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* printed;
        std::size_t boxes;
    };
    // An export answers to its plain name, to capitals and to the decorated form "_EOVRNInit@12".
    // "-PASSWORD" leaves that parameter out of the call, which gives FALSE without a box, whereas
    // a wrong password gives FALSE with one.
    const Case cases[] = {
        {{"call", "EOVRNInit"}, 0, "TRUE\n", 0},
        {{"call", "EOVRNINIT", "ROLE=Engineer"}, 0, "TRUE\n", 0},
        {{"call", "_EOVRNInit@12", "-PASSWORD"}, 1, "FALSE\n", 0},
        {{"call", "EOVRNInit", "PROJECTPATH=/nowhere/DEMO"}, 1, "FALSE\n", 0},
        {{"call", "EOVRNInit", "PASSWORD=wrong"}, 1, "FALSE\n", 1},
        {{"call", "EOVRNInit", "CONNECTSTRING=" + scratch / "missing.db"}, 1, "FALSE\n", 1},
        {{"call", "_EOVRNUserAssign@12"}, 0, "TRUE\n", 0},
        {{"call", "EOVRNUSERASSIGN"}, 0, "TRUE\n", 0},
        {{"call", "EOVRNCREATECONFIG"}, 0, "TRUE\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        // Each case counts only its own boxes. Removing a file that does not exist is no error, so
        // the first pass needs no special care.
        std::filesystem::remove(transcript);
        const auto run = RunOrvani(scratch, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << "\n" << run.err;
        EXPECT_EQ(run.out, c.printed);
        const auto boxes = TranscriptLines(transcript);
        // Fatal, since boxes[0] is read next; it also ends the test, so later cases do not run
        // after a wrong count.
        ASSERT_EQ(boxes.size(), c.boxes);
        if (c.boxes == 1) {
            EXPECT_EQ(boxes[0]["title"], "Orvani - LPS #00159");
            EXPECT_EQ(boxes[0]["text"], "Could not connect to Administrative Data Base.");
            EXPECT_EQ(boxes[0]["type"], 16);
        }
    }
}

// A mistake on the command line is 2 and runs nothing; a suite or file that is not
// there is 3.
TEST_F(OrvaniTest, BadInputGetsAClearErrorAndItsExitCode) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    // "NAME:=" takes a whole number: 12x has a letter left over, and 99999999999 is above even the
    // unsigned 32-bit limit of 4294967295. The last case names the suite that SetUp has already
    // filled.
    const Case cases[] = {
        {{"call", "EOVRNNoSuchThing"}, 2, "unknown export"},
        {{"call", "EOVRNOpn"}, 2, "Did you mean 'EOVRNOpen'?"},
        {{"call", "EOVRNInit", "PASSWORD"}, 2, "malformed parameter"},
        {{"call", "EOVRNInit", "=x"}, 2, "malformed parameter"},
        {{"call", "EOVRNInit", "N:=12x"}, 2, "not a 32-bit whole number"},
        {{"call", "EOVRNInit", "N:=99999999999"}, 2, "not a 32-bit whole number"},
        {{"call", "EOVRNInit", "--frob"}, 2, "unknown option --frob"},
        {{"call", "EOVRNInit", "-NOSUCH"}, 2, "passes no NOSUCH"},
        {{"call", "EOVRNOpen", "-ASPTYPEID"}, 2, "passes no ASPTYPEID (it passes none)"},
        {{"--suite", scratch / "nothing", "call", "EOVRNInit"}, 3, "no suite in"},
        {{"call"}, 2, "name an export"},
        {{"script", scratch / "missing.txt"}, 3, "cannot read the script"},
        {{"setup", suite}, 2, "is not empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const auto run = RunOrvani(scratch, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("TRUE"), std::string::npos) << "nothing ran";
    }
}

// A session that cannot open is the library's FALSE, not a mistake on the command
// line: every call that needs it, and a script of them, answers 1.
TEST_F(OrvaniTest, ASessionThatCannotOpenIsAFalseNotAUsageError) {
    WriteText(suite + "/projects/DEMO/DEMO.map", "not a mapping file");
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before a command reads it.
    std::ofstream(scratch / "calls.txt") << "EOVRNOpen ASPTYPEID:=2 ASPINSTID:=2 VIEWNAME=HELP\n";
    const std::vector<std::vector<std::string>> commands = {
        {"call", "EOVRNInit"},
        {"call", "EOVRNOpen", "ASPTYPEID:=2", "ASPINSTID:=2", "VIEWNAME=HELP"},
        {"script", scratch / "calls.txt"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args.at(1));
        const auto run = RunOrvani(scratch, args);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.out.find("FALSE"), std::string::npos) << run.out;
    }
}

TEST_F(OrvaniTest, TheSuiteKeepsThePasswordOnlyInItsOwnerOnlySettings) {
    namespace fs = std::filesystem;
#ifdef _WIN32
    // Windows: the access list grants the user who made the suite (the file's owner)
    // alone, and inherits nothing from the folder. The C++ library's modes say only
    // whether the file is read-only.
    const FileAccessList access = ReadFileAccessList(suite + "/orvani.ini");
    ASSERT_TRUE(access.read);
    EXPECT_FALSE(access.openToAll);
    EXPECT_TRUE(access.isProtected || RunsOnWine());
    // Any of these identities counts as the owner. The set folds them together when the user
    // running the test also owns the file.
    const std::set<std::string> owner{ProcessUserSid(), access.owner, "S-1-3-4"}; // OWNER RIGHTS
    constexpr DWORD readWrite = FILE_READ_DATA | FILE_WRITE_DATA;
    int ownerReadsAndWrites = 0;
    for (const FileAccessEntry& entry : access.entries) {
        SCOPED_TRACE(entry.sid);
        EXPECT_FALSE(entry.inherited);
        if (entry.allows) {
            EXPECT_TRUE(owner.contains(entry.sid) || (entry.sid == "S-1-5-18" && RunsOnWine()));
            // Both bits must be in the same entry: one entry for reading and another for writing
            // would add 0 each, and the count below would not reach 1.
            ownerReadsAndWrites += owner.contains(entry.sid) && (entry.mask & readWrite) == readWrite;
        }
    }
    EXPECT_EQ(ownerReadsAndWrites, 1);
#else
    const auto permissions = fs::status(suite + "/orvani.ini").permissions();
    // Masks out the owner's bits: mode 0600 leaves none, while 0640 leaves the group's read bit
    // and fails.
    EXPECT_EQ(permissions & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
#endif
    // Shows that the password is stored as plain text here, so the same search over the other
    // files would find it there too.
    EXPECT_NE(ReadText(suite + "/orvani.ini").find("s3cret-pw"), std::string::npos);
    for (const auto& entry : fs::recursive_directory_iterator(scratch.Path())) {
        if (entry.is_regular_file() && entry.path() != suite + "/orvani.ini") {
            EXPECT_EQ(ReadText(entry.path().string()).find("s3cret-pw"), std::string::npos) << entry.path();
        }
    }
}

TEST_F(OrvaniTest, GarbageInTheSuitesIniFilesIsNoCrash) {
    std::ofstream(suite + "/env/vrn.ini", std::ios::app) << "\x01\x02 garbage\n[[[\n=\n==x\n";
    std::ofstream(suite + "/env/eoprod.ini", std::ios::app) << "no section here\n;;\n[\n";
    EXPECT_EQ(RunOrvani(scratch, {"call", "EOVRNInit"}).exitCode, 0);

    // Unlike the appended lines above, which leave the valid settings in place, this empties the
    // file first, so the settings the command needs are gone.
    std::ofstream(suite + "/orvani.ini", std::ios::trunc) << "garbage\n";
    const auto run = RunOrvani(scratch, {"call", "EOVRNInit"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find("lack"), std::string::npos) << run.err;
}

TEST_F(OrvaniTest, ScriptRunsOneCallPerLineInOneSession) {
    std::ofstream(scratch / "calls.txt") << "# a comment\n\nEOVRNCREATECONFIG\nEOVRNUPDATE\n"
                                            "EOVRNIMPORT\n";
    const auto run = RunOrvani(scratch, {"script", scratch / "calls.txt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The exact comparison also shows that the comment and the blank line are neither echoed nor
    // run.
    EXPECT_EQ(run.out, "> EOVRNCREATECONFIG\nTRUE\n> EOVRNUPDATE\nTRUE\n> EOVRNIMPORT\n"
                       "result: CURRENT_ERROR:=0\nTRUE\n");
}

} // namespace
