// Locate Circuit from the host simulator, end to end through the library, the host
// database, the Varnel stand-in and the Quendal stand-in: the circuits of a node
// placed in its chart at the program item of their designations, and their usage in
// the map and the host.
#include "support/OrvaniRun.h"

#include <gtest/gtest.h>

namespace {

class LocateCircuitCommands : public ::testing::Test {
protected:
    // Project PLANT: node PUMP (aspect 2, designation ==A1) with the circuits BELT
    // (aspect 3, K1 "Belt", ==A1.B1.PC12) and FAN (aspect 4, K2 "(Fan)", ==A1.F1.PC12).
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        environment.Set("TEMP", scratch.Path());
        for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
                 {"setup", suite},
                 {"project", "create", "PLANT"},
                 {"host", "object", "add", "PUMP", "--parent", "PLANT"},
                 {"aspect", "add", "PUMP", "Node Control Software", "--desc", "pump control"},
                 {"host", "object", "add", "BELT", "--parent", "PUMP"},
                 {"aspect", "add", "BELT", "Circuit", "--desc", "Belt", "--prefix", "=",
                  "--relrefdes", "A1"},
                 {"host", "object", "add", "FAN", "--parent", "PUMP"},
                 {"aspect", "add", "FAN", "Circuit", "--desc", "(Fan)", "--prefix", "=",
                  "--relrefdes", "A2"},
                 {"host", "customerid", "add", "BELT", "--name", "K1", "--prefix", "=",
                  "--relrefdes", "A1"},
                 {"host", "customerid", "add", "FAN", "--name", "K2", "--prefix", "=",
                  "--relrefdes", "A2"},
                 {"host", "designation", "set", "2", "==", "DOT_SEP", "==A1"},
                 {"host", "designation", "set", "3", "==", "DOT_SEP", "==A1.B1.PC12"},
                 {"host", "designation", "set", "4", "==", "DOT_SEP", "==A1.F1.PC12"},
                 {"chart", "define", "BELT", "--circuit", "finstance="},
                 {"chart", "define", "FAN", "--circuit", "finstance="}}) {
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

} // namespace
