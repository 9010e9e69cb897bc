// Locate Circuit from the host simulator, end to end through the library, the host
// database, the Varnel stand-in and the Quendal stand-in: the circuits of a node
// placed in its chart at the program item of their designations, and their usage in
// the map and the host.
#include "support/OrvaniRun.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class LocateCircuitCommands : public ::testing::Test {
protected:
    // Project PLANT: node PUMP (aspect 2, designation ==A1) with the circuits BELT
    // (aspect 3, K1 "Belt", ==A1.B1.PC12) and FAN (aspect 4, K2 "(Fan)", ==A1.F1.PC12).
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        environment.Set("TEMP", scratch.Path());
        for (const std::vector<std::string>& step : PumpWithBeltAndFan(suite)) {
            const auto run = Orvani(step);
            ASSERT_EQ(run.exitCode, 0) << step[0] << " " << run.out << run.err;
        }
    }

    OrvaniResult Orvani(const std::vector<std::string>& args) { return RunOrvani(scratch, args); }
    OrvaniResult Locate(const std::string& typeId, const std::string& aspect) {
        std::filesystem::remove(scratch / "boxes.jsonl");
        return Orvani({"call", "EOVRNLocateCircuit", "ASPTYPEID:=" + typeId, "ASPINSTID:=" + aspect,
                       "VIEWNAME=NODE_FUNCTION_CHART"});
    }
    std::vector<std::string> BoxTexts() const {
        return TranscriptBoxTexts(scratch / "boxes.jsonl");
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
};

TEST_F(LocateCircuitCommands, ANodesCircuitsArePlacedRecordedAndMarkedInserted) {
    // Nobody answers the question: its safe answer, No, places nothing.
    const OrvaniResult unanswered = Locate("2", "2");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Do you really want to locate the circuit  "
                                                    "for Node Aspect of object PUMP ?"}));
    EXPECT_EQ(TranscriptLines(scratch / "boxes.jsonl").at(0)["answer"], "No");
    EXPECT_NE(unanswered.err.find("-> No (no answer left: the safe answer)"), std::string::npos)
        << unanswered.err;
    EXPECT_FALSE(Holds(Orvani({"chart", "show", "node", "PUMP"}).out, "BELT"));

    std::filesystem::remove(scratch / "boxes.jsonl");
    const OrvaniResult located = Orvani({"call", "EOVRNLocateCircuit", "ASPTYPEID:=2",
                                         "ASPINSTID:=2", "VIEWNAME=NODE_FUNCTION_CHART", "--yes"});
    EXPECT_EQ(located.exitCode, 0) << located.out << located.err;
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Do you really want to locate the circuit  for Node Aspect of object "
                              "PUMP ?",
                              "Locate Circuit performed successfully"}));
    const std::string chart = Orvani({"chart", "show", "node", "PUMP"}).out;
    EXPECT_TRUE(Holds(chart, "#1 CI BELT (K1_Belt) at PC12\n      finstance = (K1_Belt)")) << chart;
    EXPECT_TRUE(Holds(chart, "#2 CI FAN (K2_Fan) at PC12.1 in sequence")) << chart;
    const std::string map = Orvani({"map", "show"}).out;
    EXPECT_TRUE(Holds(map, "3\t2\t3\tBELT\tPUMP\tPC12\tK1_Belt")) << map;
    EXPECT_TRUE(Holds(map, "3\t2\t4\tFAN\tPUMP\tPC12.1\tK2_Fan")) << map;
    const std::string host = Orvani({"host", "aspects"}).out;
    EXPECT_TRUE(Holds(host, "BELT\t=\tA1\tBelt\tInserted")) << host;
    EXPECT_TRUE(Holds(host, "FAN\t=\tA2\t(Fan)\tInserted")) << host;
    const std::string log = ReadText(scratch / "parqdl.log");
    EXPECT_TRUE(Holds(log, "  Command = Generate PC")) << log;
    EXPECT_TRUE(Holds(log, "Object Name = PUMP\n            Aspect Type = Circuit Aspect")) << log;
    EXPECT_FALSE(std::filesystem::exists(suite + "/projects/PLANT/PLANT.lck"));
}

// An instance of BELT that no record knows, as a run killed between saving the chart
// and recording leaves it: the next Locate takes it out before placing BELT under its
// name, so that Initialize afterwards leaves nothing of BELT in the chart.
TEST_F(LocateCircuitCommands, AnInstanceNoRecordKnowsIsTakenOutByTheNextLocate) {
    ASSERT_EQ(Orvani({"chart", "locate", "PUMP", "BELT", "PC2", "--name", "K1_Belt"}).exitCode, 0);
    const auto instances = [this] {
        const std::string chart = Orvani({"chart", "show", "node", "PUMP"}).out;
        std::size_t count = 0;
        for (std::size_t at = chart.find(" CI BELT "); at != std::string::npos;
             at = chart.find(" CI BELT ", at + 1)) {
            ++count;
        }
        return count;
    };
    ASSERT_EQ(instances(), 1u);
    environment.Set("EOVRN_UI_ANSWERS", "Yes");
    const OrvaniResult located = Locate("3", "3");
    EXPECT_EQ(located.exitCode, 0) << located.out << located.err;
    EXPECT_EQ(instances(), 1u);
    EXPECT_TRUE(Holds(Orvani({"map", "show"}).out, "3\t2\t3\tBELT\tPUMP\tPC12\tK1_Belt"));
    EXPECT_TRUE(Holds(ReadText(scratch / "parqdl.log"),
                      "(K1_Belt)        -OK, Unrecorded Instance Taken Out of the Chart"));
    environment.Set("EOVRN_UI_ANSWERS", "Yes");
    const OrvaniResult initialized = Orvani({"call", "EOVRNInitialize", "ASPTYPEID:=3",
                                             "ASPINSTID:=3", "VIEWNAME=NODE_FUNCTION_CHART"});
    EXPECT_EQ(initialized.exitCode, 0) << initialized.out << initialized.err;
    EXPECT_EQ(instances(), 0u);
}

// A node chart the tool cannot read: the tool's own reason, naming the file, follows
// the message of the step that failed, and no command calls itself a success.
TEST_F(LocateCircuitCommands, AChartTheToolCannotReadIsNamedAndNothingIsCalledASuccess) {
    environment.Set("EOVRN_UI_ANSWERS", "Yes");
    ASSERT_EQ(Locate("2", "2").exitCode, 0);
    std::ofstream(suite + "/projects/PLANT/nodes/PUMP/PUMP.ODB", std::ios::trunc) << "no chart";
    const struct {
        const char* row;
        std::vector<std::string> call;
        const char* answers; // the question, then the failure's boxes: no log to see
        const char* failedStep;
    } rows[] = {
        {"locate",
         {"call", "EOVRNLocateCircuit", "ASPTYPEID:=2", "ASPINSTID:=2",
          "VIEWNAME=NODE_FUNCTION_CHART"},
         "Yes,OK,No", "Could not switch on function to allow virtual connections in Node Mode."},
        {"update parameter",
         {"call", "EOVRNUpdateParameter", "ASPTYPEID:=2", "ASPINSTID:=2",
          "VIEWNAME=NODE_FUNCTION_CHART"},
         "OK,OK,No", "Switch on VirtualConnectionsInN"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        environment.Set("EOVRN_UI_ANSWERS", row.answers);
        std::filesystem::remove(scratch / "boxes.jsonl");
        Orvani(row.call);
        const std::vector<std::string> boxes = BoxTexts();
        const auto failed = std::find_if(boxes.begin(), boxes.end(), [&](const std::string& box) {
            return Holds(box, row.failedStep);
        });
        ASSERT_NE(failed, boxes.end());
        ASSERT_NE(failed + 1, boxes.end());
        EXPECT_TRUE(Holds(failed[1], "QDL Code: \"11\"")) << failed[1];
        EXPECT_TRUE(Holds(failed[1], "PUMP.ODB")) << failed[1];
        for (const std::string& box : boxes) {
            EXPECT_FALSE(Holds(box, "performed successfully")) << box;
        }
    }
}

} // namespace
