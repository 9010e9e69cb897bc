// Initialize and object delete from the host simulator, end to end through the
// library, the host database, the Varnel stand-in and the Quendal stand-in: a located
// circuit taken out of its node chart, deleted aspects, and deletes that fail in the
// middle leaving the map, the Varnel tree and the chart consistent.
#include "support/OrvaniRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class InitializeDeleteCommands : public ::testing::Test {
protected:
    // Project PLANT with node PUMP and circuit MIXER, imported as inserted in PUMP at
    // PC1 as K2_Mix and placed there in the node chart.
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        for (const std::vector<std::string>& step : PumpWithLocatedMixer(suite)) {
            const auto run = Orvani(step);
            ASSERT_EQ(run.exitCode, 0) << step[0] << " " << run.out << run.err;
            if (step[0] == "aspect" && step[3] == "Circuit") {
                mixerAspect = LastLine(run.out);
            } else if (step[0] == "aspect") {
                pumpAspect = LastLine(run.out);
            }
        }
    }
    static std::string LastLine(const std::string& text) {
        std::istringstream in(text);
        std::string last;
        for (std::string line; std::getline(in, line);) {
            last = line;
        }
        return last;
    }

    OrvaniResult Orvani(const std::vector<std::string>& args) { return RunOrvani(scratch, args); }
    std::string MixerRecord() {
        std::istringstream in(Orvani({"map", "show"}).out);
        for (std::string line; std::getline(in, line);) {
            if (line.find("\tMIXER\t") != std::string::npos) {
                return line.substr(line.find("\tMIXER\t") + 1);
            }
        }
        return "<none>";
    }
    bool ChartHoldsMixer() {
        return Orvani({"chart", "show", "node", "PUMP"}).out.find("MIXER (K2_Mix)") !=
               std::string::npos;
    }
    bool MixerExists() const {
        return fs::exists(project / "nodes" / "pr_ci" / "cidata" / "MIXER.ini");
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
    fs::path project = fs::path(suite) / "projects" / "PLANT";
    std::string mixerAspect;
    std::string pumpAspect;
};

TEST_F(InitializeDeleteCommands, InitializeTakesALocatedCircuitOutOfItsNode) {
    ASSERT_TRUE(ChartHoldsMixer());
    environment.Set("EOVRN_UI_ANSWERS", "Yes");
    const auto run = Orvani({"call", "EOVRNInitialize", "ASPTYPEID:=3", "ASPINSTID:=" + mixerAspect,
                             "VIEWNAME=NODE_FUNCTION_CHART"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(ChartHoldsMixer());
    EXPECT_EQ(MixerRecord(), "MIXER\t0\t0\t0");
    EXPECT_NE(Orvani({"host", "aspects"}).out.find("Not Inserted"), std::string::npos);
    EXPECT_TRUE(MixerExists());
}

// A command that the tool kept from its work answers TRUE, as the host expects, but
// says so, and orvani exits with 1; a selection ends with what was not processed.
TEST_F(InitializeDeleteCommands, ACommandTheToolKeptFromItsWorkSaysSoAndExitsOne) {
    environment.Set("EOVRN_QUENDAL_LOCKED", "OTHERUSER");
    const struct {
        const char* row;
        std::vector<std::string> arguments;
        const char* lastBox;
    } rows[] = {
        {"initialize",
         {"call", "EOVRNInitialize", "ASPTYPEID:=3", "ASPINSTID:=" + mixerAspect,
          "VIEWNAME=NODE_FUNCTION_CHART"},
         "QDL is locked. Please try again later."},
        {"initialize a selection",
         {"call", "EOVRNInitialize", "ASPTYPEID:=3", "ASPINSTID:=" + mixerAspect,
          "VIEWNAME=NODE_FUNCTION_CHART", "MULTI_TARGET:=2", "ASPINSTID1:=" + mixerAspect,
          "ASPINSTID2:=" + mixerAspect},
         "2 of the 2 selected aspects were not processed"},
        {"update parameter",
         {"call", "EOVRNUpdateParameter", "ASPTYPEID:=3", "ASPINSTID:=" + mixerAspect,
          "VIEWNAME=NODE_FUNCTION_CHART"},
         "QDL is locked. Please try again later."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        fs::remove(scratch / "boxes.jsonl");
        std::vector<std::string> arguments = row.arguments;
        arguments.push_back("--yes");
        const auto run = Orvani(arguments);
        EXPECT_EQ(run.out, "TRUE\n") << run.err;
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(Holds(run.err, "did not do its work")) << run.err;
        const auto boxes = TranscriptBoxTexts(scratch / "boxes.jsonl");
        ASSERT_FALSE(boxes.empty());
        EXPECT_TRUE(Holds(boxes.back(), row.lastBox)) << boxes.back();
        EXPECT_TRUE(ChartHoldsMixer());
    }
}

// Whatever stops a delete, the map, the Varnel tree and the chart agree afterwards:
// the circuit and its record stay together, and the record says whether the chart
// still holds its instance.
TEST_F(InitializeDeleteCommands, ADeleteThatFailsInTheMiddleLeavesEverythingConsistent) {
    const struct {
        const char* variable;
        const char* value;
        const char* record;
        bool inChart;
    } rows[] = {
        {"EOVRN_QUENDAL_FAIL", "SaveODB", "MIXER\tPUMP\tPC1\tK2_Mix", true},
        {"EOVRN_QUENDAL_FAIL", "DeleteInstance", "MIXER\tPUMP\tPC1\tK2_Mix", true},
        {"EOVRN_QUENDAL_LOCKED", "OTHERUSER", "MIXER\tPUMP\tPC1\tK2_Mix", true},
        {"EOVRN_VARNEL_FAIL", "DeleteObject", "MIXER\t0\t0\t0", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.variable) + "=" + row.value);
        environment.Set(row.variable, row.value);
        const auto run = Orvani({"aspect", "delete", mixerAspect});
        environment.Unset(row.variable);
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_TRUE(MixerExists());
        EXPECT_EQ(MixerRecord(), row.record);
        EXPECT_EQ(ChartHoldsMixer(), row.inChart);
        EXPECT_FALSE(fs::exists(project / "PLANT.lck"));
    }
    // Another client holds the map: nothing is asked of Varnel or the chart.
    std::ofstream(project / "PLANT.lck").close();
    environment.Set("EOVRN_UI_ANSWERS", "No");
    EXPECT_EQ(Orvani({"aspect", "delete", mixerAspect}).exitCode, 1);
    EXPECT_TRUE(MixerExists());
    EXPECT_TRUE(fs::exists(project / "PLANT.lck"));
    fs::remove(project / "PLANT.lck");

    EXPECT_EQ(Orvani({"aspect", "delete", mixerAspect}).exitCode, 0);
    EXPECT_FALSE(MixerExists());
    EXPECT_EQ(MixerRecord(), "<none>");
    EXPECT_EQ(Orvani({"host", "aspects"}).out.find("\tMIXER\t"), std::string::npos);
}

// The node's chart goes with the node: the circuit placed in it is placed nowhere
// afterwards, in the map and in the host, and the project check finds them in
// agreement (found by the command fuzzer: the record kept placing the circuit in the
// deleted node).
TEST_F(InitializeDeleteCommands, ACircuitPlacedInADeletedNodeIsNoLongerInserted) {
    const auto run = Orvani({"aspect", "delete", pumpAspect});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(fs::exists(project / "nodes" / "PUMP"));
    EXPECT_EQ(MixerRecord(), "MIXER\t0\t0\t0");
    EXPECT_NE(Orvani({"host", "aspects"}).out.find("MIXER\t\t\t\tNot Inserted"), std::string::npos);
    const auto check = Orvani({"project", "check"});
    EXPECT_EQ(check.exitCode, 0) << check.out;
    EXPECT_TRUE(MixerExists());
}

} // namespace
