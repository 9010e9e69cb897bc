// orvani as a command-line tool: help that runs nothing, mistakes named with what was
// meant, questions nobody answers taking their safe answer, exit codes, the current
// project, listings for people and for programs, scripts quoted as a shell quotes.
#include "mapping/MapFileLocks.h"
#include "support/OrvaniRun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Runs orvani as a person or a script would and checks its exit code, its two output streams and
// what is left in the suite. SetUp gives each test a suite of its own with the project PLANT, and
// later commands find there what earlier ones did. Questions get their answers from environment
// variables, from standard input or from --yes, and the transcript boxes.jsonl in the scratch
// folder tells which boxes were shown. HasProject and Current ask `project list --json`, so a test
// can check the outcome and not just the message.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the first command, so that setup and everything after it work in the
        // scratch suite.
        UseScratchSuite(environment, scratch, suite);
        ASSERT_EQ(Orvani({"setup", suite}).exitCode, 0);
        ASSERT_EQ(Orvani({"project", "create", "PLANT"}).exitCode, 0);
    }

    // Without input a question put on the console meets the end of standard input at once, which
    // one of the tests below relies on.
    OrvaniResult Orvani(const std::vector<std::string>& args, const std::string& input = "") {
        return RunOrvani(scratch, args, input);
    }
    // Compares names exactly, case included, although the commands themselves match without regard
    // to case: with TWIN in the list, "twin" is not found. Output that is not JSON throws and so
    // fails the test.
    bool HasProject(const std::string& name) {
        const auto list = nlohmann::json::parse(Orvani({"project", "list", "--json"}).out);
        for (const auto& project : list["projects"]) {
            if (project["name"] == name) {
                return true;
            }
        }
        return false;
    }
    // Throws, and so fails the test, if "current" is not a string.
    std::string Current() {
        return nlohmann::json::parse(Orvani({"project", "list", "--json"}).out)["current"];
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
};

TEST_F(CommandLine, HelpAnywhereShowsHelpAndRunsNothing) {
    // With three Yes answers ready, a command that ran in spite of the help option would not be
    // held up by its question, and the project would be gone.
    environment.Set("EOVRN_UI_ANSWERS", "Yes,Yes,Yes");
    struct Case {
        std::vector<std::string> args;
        const char* usage;
    };
    // The help option stands last, in the middle and first, since its place must not matter.
    const Case cases[] = {
        {{"call", "EOVRNDelete", "ASPTYPEID:=1", "ASPINSTID:=1", "--help"}, "Usage: orvani call"},
        {{"call", "-h", "EOVRNProjectDelete"}, "Usage: orvani call"},
        {{"project", "delete", "PLANT", "--help"}, "Usage: orvani project delete"},
        {{"project", "delete", "PLANT", "-h"}, "Usage: orvani project delete"},
        {{"--help", "project", "delete", "PLANT"}, "Usage: orvani project delete"},
        {{"script", "-", "--help"}, "Usage: orvani script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.usage);
        // Every case gets a deleting script on standard input; `script -` would carry it out if
        // help did not win.
        const auto run = Orvani(c.args, "EOVRNProjectDelete\n");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(Holds(run.out, c.usage)) << run.out;
        EXPECT_FALSE(Holds(run.out, "\nTRUE\n")) << run.out;
        EXPECT_FALSE(fs::exists(scratch / "boxes.jsonl")) << "no box was shown";
    }
    // Looks at the map file on disk as well as at the listing, so a project deleted only in part
    // is noticed too.
    EXPECT_TRUE(fs::exists(fs::path(suite) / "projects" / "PLANT" / "PLANT.map"));
    EXPECT_TRUE(HasProject("PLANT"));
}

TEST_F(CommandLine, AMistakeIsAUsageErrorThatNamesItAndWhatWasMeant) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The rows cover a misspelled command at both levels, an unknown option, a missing argument
    // and surplus arguments.
    const Case cases[] = {
        {{"porject", "create", "X"},
         "'porject' is not a command of `orvani`. Did you mean 'project'?"},
        {{"map", "shwo"}, "'shwo' is not a command of `orvani map`. Did you mean 'show'?"},
        {{"map", "show", "--frob"}, "unknown option --frob for `orvani map show`"},
        {{"project", "create", "X", "--nmae", "Y"}, "unknown option --nmae"},
        {{"call", "EOVRNOpen", "--frob"}, "unknown option --frob for `orvani call`"},
        {{"project", "create"}, "NAME is required"},
        {{"project", "create", "A", "B", "C"}, "`orvani project create` does not take B C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const auto run = Orvani(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(Holds(run.err, c.says)) << run.err;
    }
    // Some rows name X as the project to create. A mistake anywhere on the line has to stop the
    // command before it makes anything.
    EXPECT_FALSE(HasProject("X"));
}

TEST_F(CommandLine, VersionNamesTheBuildAndTheLibrary) {
#ifdef _WIN32
    const std::string library = "\\eovrnasi.dll";
#else
    const std::string library = "/libeovrnasi.so";
#endif
    const auto run = Orvani({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // rfind with position 0 can match only at the start, so this is a prefix test. What follows
    // "built " is left open because it changes with each build.
    EXPECT_EQ(run.out.rfind("orvani 4.1.0 (Varnel 4.1/0), built ", 0), 0u) << run.out;
    EXPECT_TRUE(Holds(run.out, library + ": 4.1.0.1000, FileVersion \"4.1/0\"")) << run.out;
}

TEST_F(CommandLine, SuiteAndProjectMayFollowTheCommand) {
    // Without the variable the suite can only come from the option, which is what the two commands
    // below show.
    environment.Unset("ORVANI_SUITE");
    const auto map = Orvani({"map", "show", "--suite", suite, "--project", "plant"});
    EXPECT_EQ(map.exitCode, 0) << map.err;
    EXPECT_TRUE(Holds(map.out, "\tPLANT\t")) << map.out;
    // Also tries the form with "=", and an option after the name of an export, where NAME=TEXT
    // parameters stand as well.
    const auto call = Orvani({"call", "EOVRNCreateConfig", "--suite", suite, "--project=PLANT"});
    EXPECT_EQ(call.exitCode, 0) << call.err;
    EXPECT_EQ(call.out, "TRUE\n");
}

// "Do you really want to delete ...?" has Yes for its default: only a person's Yes
// deletes.
TEST_F(CommandLine, AQuestionNobodyAnswersTakesTheSafeAnswer) {
    struct Case {
        const char* ui;
        const char* answers;
        const char* input;
        const char* says;
    };
    // The ways to end without a Yes: no answer left, a scripted answer that is no button, the end
    // of the input, and a mistyped word followed by a plain n.
    const Case cases[] = {
        {"", "", "", "-> No (no answer left: the safe answer)"},
        {"", "Nein", "", "scripted answer \"Nein\" is not a button of this box (Yes/No)"},
        {"console", "", "", "-> No (end of input: the safe answer)"},
        {"console", "", "vielleicht\nn\n", "\"vielleicht\" is none of Yes/No"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ui) + c.answers + c.input);
        environment.Set("EOVRN_UI", c.ui);
        environment.Set("EOVRN_UI_ANSWERS", c.answers);
        // The old transcript goes first, so that the last line read below belongs to this run.
        fs::remove(scratch / "boxes.jsonl");
        const auto run = Orvani({"project", "delete", "PLANT"}, c.input);
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        // The two streams are joined, so a row need not say on which of them its text appears.
        EXPECT_TRUE(Holds(run.out + run.err, c.says)) << run.out << run.err;
        EXPECT_TRUE(Holds(run.out, "project PLANT kept")) << run.out;
        EXPECT_EQ(TranscriptLines(scratch / "boxes.jsonl").back()["answer"], "No");
        EXPECT_TRUE(HasProject("PLANT"));
    }
    environment.Set("EOVRN_UI", "console");
    // The prompt offers Yes for a bare Enter, while the end of the input counted as No above:
    // pressing Enter is an answer, an input that has run out is not.
    const auto prompt = Orvani({"project", "delete", "PLANT"}, "n\n");
    EXPECT_TRUE(Holds(prompt.out, "Yes/No (Enter: Yes)? ")) << prompt.out;

    // With both variables gone, --yes is the only source of an answer.
    environment.Unset("EOVRN_UI");
    environment.Unset("EOVRN_UI_ANSWERS");
    const auto deleted = Orvani({"project", "delete", "PLANT", "--yes"});
    EXPECT_EQ(deleted.exitCode, 0) << deleted.out << deleted.err;
    // Before anything else the command names the project and the suite it is about to work on.
    // at(0) throws on empty output instead of reading past the end.
    EXPECT_EQ(LinesOf(deleted.err).at(0), "project PLANT in " + suite) << deleted.err;
    EXPECT_TRUE(Holds(deleted.err, "-> Yes (yes to every question)")) << deleted.err;
    EXPECT_FALSE(HasProject("PLANT"));
    EXPECT_TRUE(Holds(deleted.out, "the suite has no project now")) << deleted.out;
}

// A standing Yes does not make a run without a person wait for ever on another
// client's lock: the retry question is still asked a bounded number of times.
TEST_F(CommandLine, AStandingYesStillGivesUpOnALockLeftBehind) {
    ASSERT_EQ(Orvani({"host", "object", "add", "PUMP"}).exitCode, 0);
    // The file alone is enough to look like another client that holds the project. Nobody removes
    // it, so every retry meets it again.
    WriteText(suite + "/projects/PLANT/PLANT.lck", "");
    const auto added = Orvani({"aspect", "add", "PUMP", "Circuit", "--yes"});
    EXPECT_EQ(added.exitCode, 1);
    int retries = 0;
    for (const auto& text : TranscriptBoxTexts(scratch / "boxes.jsonl")) {
        // The comparison adds 1 for each box whose text starts with these words and 0 for any
        // other.
        retries += text.rfind("Lock file for the project", 0) == 0;
    }
    // The box is expected once more than the number of retries: with a limit of 3 it would be
    // shown 4 times.
    EXPECT_EQ(retries, mapfile::RetryQuestion::kUnattendedRetries + 1);
}

TEST_F(CommandLine, ExitCodesTellWhatWentWrong) {
    // One object with one Circuit aspect gives the exports below exactly one aspect to write,
    // hence "1 of 1".
    ASSERT_EQ(Orvani({"host", "object", "add", "BELT"}).exitCode, 0);
    ASSERT_EQ(Orvani({"aspect", "add", "BELT", "Circuit"}).exitCode, 0);
    struct Case {
        std::vector<std::string> args;
        const char* failure; // EOVRN_VARNEL_FAIL
        int exitCode;
        const char* says;
    };
    // Code 1 is for a project or object that does not exist, 2 for an aspect type that is not
    // known, 3 for a file or folder that cannot be used, and 4 for an export that ran but left
    // aspects out. Each export writes to a folder of its own, so no row meets the files of
    // another.
    const Case cases[] = {
        {{"export", "Circuit", scratch / "out"}, "", 0, ""},
        {{"export", "Circuit", scratch / "again"}, "CopyObject", 4, "1 of 1 aspects not exported"},
        {{"export", "Circuit", "/proc/no/such/folder"}, "", 3, "cannot create the export folder"},
        {{"import", scratch / "nothing.csv"}, "", 3, "no import file"},
        {{"--project", "NOPE", "map", "show"}, "", 1, "the suite has no project 'NOPE'"},
        {{"aspect", "add", "NOBODY", "Circuit"}, "", 1, "no engineering object named 'NOBODY'"},
        {{"aspect", "add", "BELT", "Gadget"}, "", 2, "its aspect types: \"Project TMX Defaults\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.at(0) + " " + c.failure);
        // Set anew in every round, so that the CopyObject failure of one row does not reach the
        // next.
        environment.Set("EOVRN_VARNEL_FAIL", c.failure);
        const auto run = Orvani(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        EXPECT_TRUE(Holds(run.out + run.err, c.says)) << run.out << run.err;
    }
    environment.Unset("EOVRN_VARNEL_FAIL");
    const auto exported = Orvani({"export", "Circuit", scratch / "third"});
    // The result goes to standard output and the host's report to standard error, so a program can
    // read the one without the other. As in the parameters of a call, ":=" stands before a number
    // and "=" before text.
    EXPECT_TRUE(Holds(exported.out, "result: {FILE_NAME=Circuit.csv FILE_TYPE=ASPECTS "
                                    "ERROR_COUNT:=0}\n"))
        << exported.out;
    EXPECT_TRUE(Holds(exported.err, "host report: number of Circuit aspects exported: 1"))
        << exported.err;
}

TEST_F(CommandLine, TheCurrentProjectIsNamedListedAndChosen) {
    // Making a project also makes it the current one, so PLANT is no longer current from here on.
    const auto created = Orvani({"project", "create", "PLANT2"});
    EXPECT_EQ(LinesOf(created.err).at(0), "project PLANT2 in " + suite);
    EXPECT_TRUE(Holds(created.err, "current project: PLANT2"));
    // The columns are separated by tabs. The first is empty for a project that is not current,
    // which is why PLANT's line starts with a tab.
    EXPECT_EQ(Orvani({"project", "list"}).out,
              "CURRENT\tNAME\tFOLDER\n\tPLANT\t" + OrvaniPath(suite, {"projects", "PLANT"}) +
                  "\n*\tPLANT2\t" + OrvaniPath(suite, {"projects", "PLANT2"}) + "\n");
    // Names as the host matches them: without regard to case.
    EXPECT_EQ(Orvani({"project", "use", "plant"}).out, "current project: PLANT in " + suite + "\n");
    EXPECT_EQ(Current(), "PLANT");
    const auto unknown = Orvani({"project", "use", "PLANT3"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(Holds(unknown.err, "no project 'PLANT3' (its projects: PLANT, PLANT2)"))
        << unknown.err;
    EXPECT_EQ(Orvani({"--project", "plant2", "map", "show"}).exitCode, 0);
    // TWIN becomes current as it is made. The same name in other letters then finds that project
    // and reports success without adding a second one.
    ASSERT_EQ(Orvani({"project", "create", "TWIN"}).exitCode, 0);
    const auto again = Orvani({"project", "create", "twin"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(Holds(again.out, "project TWIN exists")) << again.out;
    EXPECT_FALSE(HasProject("twin"));

    // Deleting a project that is not current keeps the current one; deleting the
    // current one makes the one made last of the others current.
    EXPECT_EQ(Orvani({"project", "delete", "plant2", "--yes"}).exitCode, 0);
    // PLANT2 was not current, so TWIN stays.
    EXPECT_EQ(Current(), "TWIN");
    const auto deleted = Orvani({"project", "delete", "TWIN", "--yes"});
    EXPECT_EQ(deleted.exitCode, 0) << deleted.err;
    // With PLANT2 and TWIN gone, PLANT is the only project left to take over.
    EXPECT_TRUE(Holds(deleted.out, "current project: PLANT (the one made last)")) << deleted.out;
    EXPECT_EQ(Current(), "PLANT");
    // Names no project, so it works only if the new current project can really be opened.
    EXPECT_EQ(Orvani({"map", "show"}).exitCode, 0);
}

TEST_F(CommandLine, AspectTypesAreMatchedAsTheHostMatchesThem) {
    for (const char* object : {"PUMP", "BELT", "TANK"}) {
        ASSERT_EQ(Orvani({"host", "object", "add", object}).exitCode, 0);
    }
    // The three spellings are all small letters, all capitals, and an underscore in place of the
    // space.
    EXPECT_EQ(Orvani({"aspect", "add", "PUMP", "node control software"}).exitCode, 0);
    EXPECT_EQ(Orvani({"aspect", "add", "BELT", "CIRCUIT"}).exitCode, 0);
    EXPECT_EQ(Orvani({"aspect", "add", "TANK", "TYPE_CIRCUIT"}).exitCode, 0);
    const auto aspects = nlohmann::json::parse(Orvani({"host", "aspects", "--json"}).out);
    // A set, because the order of the listing does not matter here. PROJECT_TMX_DEFAULTS is
    // expected although this test adds no such aspect: it is there from the making of the project.
    std::set<std::string> types;
    for (const auto& aspect : aspects["aspects"]) {
        types.insert(aspect["type"]);
    }
    EXPECT_EQ(types, (std::set<std::string>{"PROJECT_TMX_DEFAULTS", "NODE_CONTROL_SOFTWARE",
                                            "CIRCUIT", "TYPE_CIRCUIT"}));
}

TEST_F(CommandLine, ListingsAreTablesForPeopleAndJsonForPrograms) {
    ASSERT_EQ(Orvani({"host", "object", "add", "TANK"}).exitCode, 0);
    ASSERT_EQ(Orvani({"aspect", "add", "TANK", "Type Circuit"}).exitCode, 0);
    ASSERT_EQ(Orvani({"chart", "define", "TANK", "LEVEL=5"}).exitCode, 0);

    const auto map = nlohmann::json::parse(Orvani({"map", "show", "--json"}).out);
    EXPECT_EQ(map["project"], "PLANT");
    // Has to stop the test if it fails, since indexing past the end of a const JSON array is
    // undefined. The second record is TANK, the only aspect added here.
    ASSERT_EQ(map["records"].size(), 2u) << map.dump();
    EXPECT_EQ(map["records"][1]["name"], "TANK");
    EXPECT_EQ(map["records"][1]["typeNo"], 3);
    // --all also lists records that the plain listing leaves out: nine here instead of two.
    EXPECT_EQ(
        nlohmann::json::parse(Orvani({"map", "show", "--all", "--json"}).out)["records"].size(),
        9u);
    const auto table = LinesOf(Orvani({"map", "show", "--format", "table"}).out);
    // The heading and one line for each of the two records.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], "ASPTYPEID  TYPENO  ASPINSTID  NAME   NODE  PCPROGITEM  INSTANCE");
    // The columns line up if TANK starts at the same offset as its heading NAME.
    EXPECT_EQ(table[2].find("TANK"), table[0].find("NAME"));

    const auto chart =
        nlohmann::json::parse(Orvani({"chart", "show", "typecircuit", "TANK", "--json"}).out);
    ASSERT_EQ(chart["charts"].size(), 2u);
    // The value is the text "5", not a number; nlohmann's comparison tells the two apart.
    EXPECT_EQ(chart["charts"][1]["symbols"][0],
              (nlohmann::json{{"name", "LEVEL"}, {"value", "5"}}));
    const auto projects = nlohmann::json::parse(Orvani({"project", "list", "--json"}).out);
    EXPECT_EQ(projects["current"], "PLANT");
    EXPECT_EQ(projects["projects"][0]["folder"], OrvaniPath(suite, {"projects", "PLANT"}));
    const auto objects = nlohmann::json::parse(Orvani({"host", "objects", "--json"}).out);
    EXPECT_EQ(objects["objects"][1]["name"], "TANK");
    // TANK is the second object and has the id 2. The progress test below counts on ids that
    // follow the order of making.
    EXPECT_EQ(objects["objects"][1]["id"], 2);
}

TEST_F(CommandLine, ScriptsAreQuotedAsAShellQuotesAndMayComeFromStandardInput) {
    // Covers a comment on a line of its own, one after a call, single quotes, and double quotes
    // with escaped quotes inside.
    const std::string script = "# a comment\n"
                               "EOVRNCreateConfig  'NOTE=a b' \"SAY=it's \\\"so\\\"\" # and this\n"
                               "window 'Quendal - Node: PLANT/OTHER'\n"
                               "EOVRNUpdate\n";
    const auto run = Orvani({"script", "-"}, script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Each line is echoed as it was written, quotes and trailing comment included, and a call's
    // result comes below it. The line that is only a comment leaves no trace.
    EXPECT_EQ(run.out, "> EOVRNCreateConfig  'NOTE=a b' \"SAY=it's \\\"so\\\"\" # and this\nTRUE\n"
                       "> window 'Quendal - Node: PLANT/OTHER'\n> EOVRNUpdate\nTRUE\n");

    // A line that cannot be read stops the script before its first call.
    const auto open = Orvani({"script", "-"}, "EOVRNCreateConfig\nEOVRNUpdate 'A=b\n");
    EXPECT_EQ(open.exitCode, 2);
    EXPECT_TRUE(Holds(open.err, "standard input:2: a single quote is not closed")) << open.err;
    // The first line is a good call, yet not even its echo appears: the whole script is read
    // before anything runs.
    EXPECT_EQ(open.out, "");
    // Options belong to the command line of `orvani script`; inside a script even --yes is
    // refused.
    const auto option = Orvani({"script", "-"}, "EOVRNCreateConfig --yes\n");
    EXPECT_EQ(option.exitCode, 2);
    EXPECT_TRUE(Holds(option.err, "standard input:1: a script line takes no option (--yes)"))
        << option.err;
    const auto unknown = Orvani({"script", "-"}, "EOVRNCreateConfig\nEOVRNCreatConfig\n");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(Holds(unknown.err, "standard input:2: unknown export \"EOVRNCreatConfig\". Did "
                                   "you mean 'EOVRNCreateConfig'?"))
        << unknown.err;
}

// On a terminal (here the one `script` makes) work over many objects shows a line
// that it rewrites in place and takes away; into a file or a pipe it shows nothing.
TEST_F(CommandLine, WorkOverManyObjectsShowsItsProgressOnATerminalOnly) {
    // The test needs a terminal that it can read back, so without this tool it is skipped, not
    // failed.
    if (std::system("command -v script >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no `script` to run orvani on a terminal";
    }
    ASSERT_EQ(Orvani({"host", "object", "add", "PUMP", "--parent", "PLANT"}).exitCode, 0);
    ASSERT_EQ(Orvani({"aspect", "add", "PUMP", "Node Control Software"}).exitCode, 0);
    ASSERT_EQ(Orvani({"host", "designation", "set", "2", "==", "DOT_SEP", "==A1"}).exitCode, 0);
    // Ids follow the order of making: PLANT is 1 and PUMP 2, so C1 is 3 and C3 is 5, which gives
    // the 2 + number below. The designation set for each circuit starts with PUMP's own, ==A1.
    for (const std::string number : {"1", "2", "3"}) {
        const std::string name = "C" + number;
        for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
                 {"host", "object", "add", name, "--parent", "PUMP"},
                 {"aspect", "add", name, "Circuit", "--desc", "d" + number},
                 {"host", "designation", "set", std::to_string(2 + std::stoi(number)),
                  "==", "DOT_SEP", "==A1." + name + ".PC12"},
                 {"chart", "define", name, "--circuit", "finstance="}}) {
            ASSERT_EQ(Orvani(step).exitCode, 0) << step[0];
        }
    }
    ASSERT_EQ(Orvani({"export", "Circuit", scratch / "export"}).exitCode, 0);
    // COPY is now the current project. The import below names no project and so goes there, while
    // the commands meant for the first one say --project PLANT.
    ASSERT_EQ(Orvani({"project", "create", "COPY"}).exitCode, 0);
    const char* bin = std::getenv("EOVRN_BIN_DIR");
    // Quotes twice, because two shells read the line: each argument for the one that `script`
    // starts, then the whole command for the one that system() starts. What the terminal shows
    // ends up in terminal.txt, which each call writes anew.
    const auto onTerminal = [&](const std::vector<std::string>& args) {
        std::string command = Quote(std::string(bin ? bin : ".") + "/orvani");
        for (const auto& arg : args) {
            command += " " + Quote(arg);
        }
        std::system(("script -qec " + Quote(command) + " /dev/null </dev/null >" +
                     Quote(scratch / "terminal.txt") + " 2>&1")
                        .c_str());
        return ReadText(scratch / "terminal.txt");
    };
    const std::string import = onTerminal({"import", scratch / "export/Circuit.csv"});
    // "\r" goes back to the start of the line and "\033[K" clears it to the end, so each step
    // overwrites the one before. The import counts what is finished: 0/3 while it works on C1, 2/3
    // while on C3.
    EXPECT_TRUE(Holds(import, "\r\033[Kimport: 0/3 C1")) << import;
    EXPECT_TRUE(Holds(import, "\r\033[Kimport: 2/3 C3")) << import;
    EXPECT_TRUE(Holds(import, "3 aspects imported, 0 lines not imported")) << import;
    const std::string locate =
        onTerminal({"--project", "PLANT", "call", "EOVRNLocateCircuit", "ASPTYPEID:=2",
                    "ASPINSTID:=2", "VIEWNAME=NODE_FUNCTION_CHART", "--yes"});
    EXPECT_TRUE(Holds(locate, "\r\033[KEOVRNLocateCircuit: 1/3 C2")) << locate;
    EXPECT_TRUE(Holds(locate, "TRUE")) << locate;
    const std::string exported =
        onTerminal({"--project", "PLANT", "export", "Circuit", scratch / "again"});
    // The export counts the object in hand, so C3 shows as 3/3. The clearing sequence right before
    // "result:" proves that the progress line is taken away before the result is printed.
    EXPECT_TRUE(Holds(exported, "\r\033[Kexport Circuit: 3/3 C3\r\033[Kresult: {")) << exported;

    const auto piped = Orvani({"--project", "COPY", "import", scratch / "export/Circuit.csv"});
    // Both streams are searched, since progress must not reach a pipe through either of them.
    EXPECT_FALSE(Holds(piped.out + piped.err, "\033[K")) << piped.err;
}

// The names of the subcommands `orvani ... --help` lists.
std::vector<std::string> Subcommands(const std::string& help) {
    std::vector<std::string> names;
    bool listing = false;
    // Collects the indented lines after the heading and stops at the first line that is not
    // indented, so options and examples are not taken for commands.
    for (const auto& line : LinesOf(help)) {
        if (line == "Subcommands:") {
            listing = true;
        } else if (listing && line.rfind("  ", 0) == 0) {
            // Skips the indentation of two and takes everything up to the next space: "  create
            // Makes one" gives "create". A line with nothing after the name gives the whole rest.
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
        } else {
            listing = false;
        }
    }
    return names;
}

TEST_F(CommandLine, EveryCommandHasAPurposeItsArgumentsAndAnExample) {
    // The commands still to be looked at, starting with orvani itself as the empty path. Each turn
    // takes the last one, asks for its help and adds its subcommands, so the whole tree is walked
    // and a new command is tested without being listed here.
    std::vector<std::vector<std::string>> pending = {{}};
    int leaves = 0;
    while (!pending.empty()) {
        // A copy, not a reference: the element is removed on the next line while the path is still
        // needed below.
        const auto path = pending.back();
        pending.pop_back();
        auto args = path;
        args.push_back("--help");
        const auto help = Orvani(args);
        SCOPED_TRACE(help.out);
        ASSERT_EQ(help.exitCode, 0);
        const auto names = Subcommands(help.out);
        for (const auto& name : names) {
            auto next = path;
            next.push_back(name);
            pending.push_back(next);
        }
        // A group of commands only leads on to others. The checks below are for commands that can
        // be run.
        if (!names.empty()) {
            continue;
        }
        ++leaves;
        const auto lines = LinesOf(help.out);
        EXPECT_FALSE(lines.at(0).empty()) << "a purpose";
        EXPECT_EQ(lines.at(1).rfind("Usage: orvani ", 0), 0u);
        EXPECT_TRUE(Holds(help.out, "Example")) << "an example";
        // Every argument is described: "  NAME TEXT REQUIRED   the project's name", or
        // for a long name the description on the line below, further in.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] != "Positionals:") {
                continue;
            }
            // The arguments are the indented lines right below the heading; the first line without
            // indentation ends them.
            for (std::size_t j = i + 1; j < lines.size() && lines[j].rfind("  ", 0) == 0; ++j) {
                // The search for the gap before a description starts at position 4, so that the
                // indentation is not taken for it. A description on a line of its own is indented
                // far enough to pass the same test when its turn comes.
                const bool described =
                    lines[j].find("   ", 4) != std::string::npos ||
                    (j + 1 < lines.size() && lines[j + 1].rfind("     ", 0) == 0);
                EXPECT_TRUE(described) << "undescribed: " << lines[j];
            }
        }
    }
    // Guards the walk itself: if the heading "Subcommands:" changed, only the top level would be
    // looked at and nearly nothing would be checked.
    EXPECT_GE(leaves, 25);

    // The help of `call` has to be enough to write a call by hand: the form of its parameters, the
    // exports, the number of an aspect type and the view names.
    const auto call = Orvani({"call", "--help"}).out;
    for (const char* part : {"Usage: orvani call EXPORT [NAME=TEXT | NAME:=NUMBER | -NAME]...",
                             "EOVRNInstantiate", "EOVRNProjectExport", "EOVRNLocateCircuit",
                             "CIRCUIT (ASPTYPEID:=3)", "OPEN: ", "NODE_FUNCTION_CHART"}) {
        EXPECT_TRUE(Holds(call, part)) << part << "\n" << call;
    }
}

} // namespace
