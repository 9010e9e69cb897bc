// Function charts built and shown from the host simulator, end to end through the
// Quendal stand-in, with its failure paths asked for from the command line.
#include "support/OrvaniRun.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Drives orvani's chart commands and judges them by exit code, by what they print and by the
// circuit chart's file on disk. SetUp makes a suite in a scratch folder with the project PLANT and
// three objects, each with an aspect of a different type. BuildCharts defines, places and locates
// on top of that, so a test that needs charts calls it first. Each command is a run of its own:
// what one leaves for the next lies in the suite, and failures are asked for through environment
// variables.
class ChartCommands : public ::testing::Test {
protected:
    void SetUp() override {
        environment.Set("ORVANI_SUITE", suite);
        environment.Set("EOVRN_UI_TRANSCRIPT", scratch / "boxes.jsonl");
        environment.Set("XDG_CONFIG_HOME", scratch / "config");
        // Values left over from the caller's shell would script answers or make the chart tool
        // fail, so they go before the first command runs.
        for (const char* variable :
             {"EOVRN_UI", "EOVRN_UI_ANSWERS", "EOVRN_QUENDAL_FAIL", "EOVRN_QUENDAL_LOCKED"}) {
            environment.Unset(variable);
        }
        // The steps build on each other: suite, project, objects, aspects. A failed ASSERT in
        // SetUp also keeps the test body from running.
        ASSERT_EQ(Orvani({"setup", suite}).exitCode, 0);
        ASSERT_EQ(Orvani({"project", "create", "PLANT"}).exitCode, 0);
        for (const char* object : {"PUMP", "BELT", "TANK"}) {
            ASSERT_EQ(Orvani({"host", "object", "add", object, "--parent", "PLANT"}).exitCode, 0);
        }
        ASSERT_EQ(Orvani({"aspect", "add", "PUMP", "Node Control Software"}).exitCode, 0);
        ASSERT_EQ(Orvani({"aspect", "add", "BELT", "Circuit"}).exitCode, 0);
        ASSERT_EQ(Orvani({"aspect", "add", "TANK", "Type Circuit"}).exitCode, 0);
    }

    OrvaniResult Orvani(const std::vector<std::string>& args) { return RunOrvani(scratch, args); }

    // The tank type circuit with a reference symbol, placed twice in BELT, and BELT
    // located in PUMP at PC3.
    void BuildCharts() {
        // LEVEL shows where a value comes from: the definition says 5, (K1_Tank_1) gets 9 as it is
        // placed, and (K1_Tank_2) is placed without a value and set to 12 by the last step.
        // LEVEL_REF is given in the definition alone. TANK has to be defined before it is placed.
        const std::vector<std::vector<std::string>> steps = {
            {"chart", "define", "TANK", "LEVEL=5", "LEVEL_REF=$$REF.Customer ID.Name"},
            {"chart", "place", "BELT", "TANK", "--name", "(K1_Tank_1)", "LEVEL=9"},
            {"chart", "place", "BELT", "TANK", "--name", "(K1_Tank_2)"},
            {"chart", "locate", "PUMP", "BELT", "PC3.1", "--name", "K1_Belt"},
            {"chart", "set", "circuit", "BELT", "(K1_Tank_2)", "LEVEL=12"},
        };
        for (const auto& step : steps) {
            const auto result = Orvani(step);
            ASSERT_EQ(result.exitCode, 0) << step[1] << ": " << result.err;
        }
    }

    // Members are initialised in the order they are declared: suite is built from scratch, project
    // from suite and circuitChart from project, so this order has to stay.
    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
    fs::path project = fs::path(suite) / "projects" / "PLANT";
    fs::path circuitChart = project / "nodes" / "pr_ci" / "cidata" / "BELT.odb";
};

TEST_F(ChartCommands, TypeCircuitsAndCircuitsArePlacedSetAndShown) {
    BuildCharts();
    const auto circuit = Orvani({"chart", "show", "circuit", "BELT"});
    ASSERT_EQ(circuit.exitCode, 0) << circuit.err;
    // One search text spans both symbols, so it also fixes their order and indentation. LEVEL_REF
    // was not given at placing and has to come through from the definition.
    EXPECT_NE(circuit.out.find("#1 TC TANK (K1_Tank_1)\n      LEVEL = 9\n"
                               "      LEVEL_REF = $$REF.Customer ID.Name\n"),
              std::string::npos)
        << circuit.out;
    EXPECT_NE(circuit.out.find("#2 TC TANK (K1_Tank_2)\n      LEVEL = 12\n"), std::string::npos);

    const auto node = Orvani({"chart", "show", "node", "PUMP"});
    EXPECT_NE(node.out.find("#1 CI BELT (K1_Belt) at PC3.1\n      finstance = (K1_Belt)\n"),
              std::string::npos)
        << node.out;
    const auto definition = Orvani({"chart", "show", "typecircuit", "TANK"});
    EXPECT_NE(definition.out.find("TANK.TCS (typeCircuit chart, placed as TC)"), std::string::npos)
        << definition.out;

    // The file is the documented form a person can read.
    const std::string text = ReadText(circuitChart.string());
    EXPECT_NE(text.find("\"format\": \"Quendal chart\""), std::string::npos);
    EXPECT_NE(text.find("\"name\": \"(K1_Tank_2)\""), std::string::npos);
}

TEST_F(ChartCommands, EveryFailurePathOfTheToolCanBeAskedFor) {
    BuildCharts();
    // Taken while (K1_Tank_1) still has LEVEL 9. The command below would make it 1, so even a
    // half-done save shows as a difference.
    const std::string before = ReadText(circuitChart.string());
    const std::vector<std::string> set = {"chart", "set",         "circuit",
                                          "BELT",  "(K1_Tank_1)", "LEVEL=1"};
    struct Row {
        const char* variable;
        const char* value;
        const char* says;
    };
    // A value names the method and, after colons, the code, the message and the list file. The
    // short form "storetc" shows that case does not matter and that a code is reported even when
    // none is given. Start:7 has to stay last: its command is expected to succeed and change the
    // chart, after which `before` no longer fits.
    const Row rows[] = {
        {"EOVRN_QUENDAL_LOCKED", "MARTA",
         "AcquireLock failed, code 8: The project PLANT is "
         "locked by MARTA."},
        {"EOVRN_QUENDAL_FAIL", "SaveODB:12:disk full:lists\\save.lst",
         "SaveODB failed, code 12: disk full (list file "},
        {"EOVRN_QUENDAL_FAIL", "SaveODB:12:disk full:..\\..\\out.lst",
         "disk full; the list file \"..\\..\\out.lst\" would lie outside the project"},
        {"EOVRN_QUENDAL_FAIL", "storetc", "StoreTC failed, code 19"},
        {"EOVRN_QUENDAL_FAIL", "Create", "Quendal cannot open"},
        {"EOVRN_QUENDAL_FAIL", "Start:7", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        environment.Set(row.variable, row.value);
        const auto result = Orvani(set);
        // Cleared before the checks and the `continue`, or the lock of the first row would still
        // hold in the rows that use the other variable.
        environment.Unset(row.variable);
        if (*row.says == '\0') {
            // A code on start is for the one who started the tool; its methods still work.
            EXPECT_EQ(result.exitCode, 0) << result.err;
            continue;
        }
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(row.says), std::string::npos) << result.err;
        EXPECT_EQ(ReadText(circuitChart.string()), before);
    }
    // The backslash in the row's list file is taken as a folder separator below the project.
    EXPECT_NE(ReadText((project / "lists" / "save.lst").string()).find("disk full"),
              std::string::npos);
    // Two folders up from suite/projects/PLANT is the suite itself, so this is where the refused
    // list file would have landed.
    EXPECT_FALSE(fs::exists(fs::path(suite) / "out.lst"));
}

TEST_F(ChartCommands, ChartsNotInTheFormAndMistakesAreReportedClearly) {
    BuildCharts();
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the next command reads it.
    std::ofstream(circuitChart, std::ios::trunc) << "{\"format\": \"Quendal chart\", \"vers";
    const std::string broken = ReadText(circuitChart.string());

    const auto show = Orvani({"chart", "show", "circuit", "BELT"});
    EXPECT_EQ(show.exitCode, 1);
    EXPECT_NE(show.err.find("BELT.odb is not a Quendal chart: no JSON text"), std::string::npos)
        << show.err;
    const auto set = Orvani({"chart", "set", "circuit", "BELT", "(K1_Tank_1)", "LEVEL=1"});
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_NE(set.err.find("code 11"), std::string::npos) << set.err;
    EXPECT_NE(set.err.find("list file"), std::string::npos) << set.err;
    // A set that cannot read the chart has to leave the file as it found it, not put a fresh chart
    // in its place.
    EXPECT_EQ(ReadText(circuitChart.string()), broken);

    // Code 2 is for a command that is wrong in itself, here an unknown chart kind and a symbol
    // without "="; code 1 is for a well-formed one whose object does not exist.
    EXPECT_EQ(Orvani({"chart", "show", "drawing", "BELT"}).exitCode, 2);
    EXPECT_EQ(Orvani({"chart", "set", "circuit", "BELT", "(K1_Tank_1)", "LEVEL"}).exitCode, 2);
    EXPECT_EQ(Orvani({"chart", "place", "NOSUCH", "TANK"}).exitCode, 1);
}

TEST_F(ChartCommands, ScriptsOpenOtherToolWindowsBeforeTheirCalls) {
    const std::string script = scratch / "calls.txt";
    std::ofstream(script) << "window Quendal - Circuit: PLANT/OTHER\n"
                             "EOVRNExit\n";
    const auto result = Orvani({"script", script});
    // A window line is echoed but gives no result, so the echo of the next call follows it
    // directly.
    EXPECT_NE(result.out.find("> window Quendal - Circuit: PLANT/OTHER\n> EOVRNExit"),
              std::string::npos)
        << result.out << result.err;
}

} // namespace
