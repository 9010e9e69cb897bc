// Drag and drop from the host simulator, end to end through the library, the host
// database, the Varnel stand-in and the Quendal stand-in: host objects dragged onto
// the open chart of a node, their circuits placed at the program item under the
// cursor, recorded and marked inserted; a circuit placed already is not taken
// unless the control key is held; with the shift key the items count on.
#include "support/OrvaniRun.h"

#include <gtest/gtest.h>

namespace {

class DragDropCommands : public ::testing::Test {
protected:
    // Project PLANT: node PUMP (aspect 2) with the circuits BELT (aspect 3, K1 "Belt"),
    // FAN (aspect 4, K2 "Fan") and MIXER (aspect 5, K3 "Mixer"), and an object BARE
    // without any circuit.
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        environment.Set("TEMP", scratch.Path());
        std::vector<std::vector<std::string>> steps{
            {"setup", suite},
            {"project", "create", "PLANT"},
            {"host", "object", "add", "PUMP", "--parent", "PLANT"},
            {"aspect", "add", "PUMP", "Node Control Software", "--desc", "pump control"},
            {"host", "object", "add", "BARE", "--parent", "PUMP"}};
        const char* circuits[][3] = {
            {"BELT", "K1", "Belt"}, {"FAN", "K2", "Fan"}, {"MIXER", "K3", "Mixer"}};
        for (const auto& [name, customer, description] : circuits) {
            steps.push_back({"host", "object", "add", name, "--parent", "PUMP"});
            steps.push_back({"aspect", "add", name, "Circuit", "--desc", description});
            steps.push_back({"host", "customerid", "add", name, "--name", customer});
            steps.push_back({"chart", "define", name, "--circuit", "finstance="});
        }
        for (const auto& step : steps) {
            const auto run = Orvani(step);
            ASSERT_EQ(run.exitCode, 0) << step[0] << " " << run.out << run.err;
        }
    }

    OrvaniResult Orvani(const std::vector<std::string>& args) { return RunOrvani(scratch, args); }
    OrvaniResult Drag(std::vector<std::string> args) {
        std::filesystem::remove(scratch / "boxes.jsonl");
        args.insert(args.begin(), {"drag", "--node", "PUMP"});
        return Orvani(args);
    }
    // The library's boxes; the Varnel tool shows the chart it opened.
    std::vector<std::string> BoxTexts() const {
        return TranscriptBoxTexts(scratch / "boxes.jsonl", "Orvani - LPS");
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
};

TEST_F(DragDropCommands, ThreeCircuitsDroppedAtOneProgramItemFollowEachOther) {
    const OrvaniResult away = Drag({"--at", "150,40", "--leave", "BELT"});
    EXPECT_EQ(away.exitCode, 0) << away.out << away.err;
    EXPECT_TRUE(Holds(away.out, "taken away again")) << away.out;
    EXPECT_EQ(Drag({"--at", "1,x", "BELT"}).exitCode, 2);
    const OrvaniResult dropped = Drag({"--at", "150,40", "BELT", "BARE", "FAN", "MIXER"});
    EXPECT_EQ(dropped.exitCode, 0) << dropped.out << dropped.err;
    EXPECT_TRUE(Holds(dropped.out, "over the chart: copy\nOnDrop: TRUE")) << dropped.out;
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Object(s) without Circuit aspects could not be inserted. \nNumber "
                              "of not inserted objects: 1",
                              "Drag & Drop performed successfully"}));
    const std::string placed = Orvani({"chart", "show", "node", "PUMP"}).out;
    EXPECT_TRUE(Holds(placed, "CI BELT (K1_Belt) at PC2\n")) << placed;
    EXPECT_TRUE(Holds(placed, "CI FAN (K2_Fan) at PC2.1 in sequence")) << placed;
    EXPECT_TRUE(Holds(placed, "CI MIXER (K3_Mixer) at PC2.2 in sequence")) << placed;
    const std::string map = Orvani({"map", "show"}).out;
    EXPECT_TRUE(Holds(map, "BELT\tPUMP\tPC2\tK1_Belt")) << map;
    EXPECT_TRUE(Holds(map, "MIXER\tPUMP\tPC2.2\tK3_Mixer")) << map;
    EXPECT_TRUE(Holds(Orvani({"host", "aspects"}).out, "MIXER\t\t\tMixer\tInserted"));

    // Placed already: the drag is not taken, and nothing is said.
    const OrvaniResult again = Drag({"--at", "350,40", "FAN"});
    EXPECT_EQ(again.exitCode, 1) << again.out << again.err;
    EXPECT_TRUE(Holds(again.out, "over the chart: none")) << again.out;
    EXPECT_TRUE(BoxTexts().empty());
    // With the control key a copy goes in: unnamed, and not recorded.
    const OrvaniResult copied = Drag({"--at", "350,40", "--ctrl", "FAN"});
    EXPECT_EQ(copied.exitCode, 0) << copied.out << copied.err;
    EXPECT_TRUE(Holds(Orvani({"chart", "show", "node", "PUMP"}).out, "CI FAN (unnamed) at PC4"));
    EXPECT_TRUE(Holds(Orvani({"map", "show"}).out, "FAN\tPUMP\tPC2.1\tK2_Fan"));
    // With the shift key the items count on from the number of the location's item.
    Orvani({"host", "object", "add", "VALVE", "--parent", "PUMP"});
    Orvani({"aspect", "add", "VALVE", "Circuit", "--desc", "Valve"});
    Orvani({"chart", "define", "VALVE", "--circuit", "finstance="});
    const OrvaniResult shifted = Drag({"--at", "50,40", "--shift", "--ctrl", "BELT", "VALVE"});
    EXPECT_EQ(shifted.exitCode, 0) << shifted.out << shifted.err;
    const std::string chart = Orvani({"chart", "show", "node", "PUMP"}).out;
    EXPECT_TRUE(Holds(chart, "CI BELT (unnamed) at PC1 in sequence")) << chart;
    EXPECT_TRUE(Holds(chart, "CI VALVE (unnamed) at PC1.1 in sequence")) << chart;
}

} // namespace
