// Update Parameter from the host simulator, end to end: host data set with `orvani
// host`, reference symbols placed with `orvani chart`, EOVRNUpdateParameter called,
// the parameter log and the chart read back.
#include "support/OrvaniRun.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// SetUp builds one project with the circuit BELT and the type circuit TANK and keeps the circuit's
// ids. A test then places symbols, lists the answers to the coming boxes in EOVRN_UI_ANSWERS,
// calls UpdateParameter, and compares the chart, Log() and BoxTexts(). The answers must be set
// before the call that shows the boxes.
class UpdateParameterCommands : public ::testing::Test {
protected:
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        // The parameter log is read back from this folder by Log(), so TEMP is redirected and the
        // folder made before the first command runs.
        environment.Set("TEMP", scratch / "temp");
        std::filesystem::create_directories(scratch / "temp");
        Run({"setup", suite});
        Run({"project", "create", "PLANT"});
        Run({"host", "object", "add", "BELT", "--parent", "PLANT", "--desc", "belt drive"});
        Run({"host", "object", "add", "TANK", "--parent", "PLANT"});
        m_circuit = LastLine(Run({"aspect", "add", "BELT", "Circuit", "--desc", "(Feed)",
                                  "--prefix", "=", "--relrefdes", "A1"})
                                 .out);
        Run({"aspect", "add", "TANK", "Type Circuit"});
        // The circuit's own "Customer ID", for its prefix and designation; the Varnel
        // circuit keeps the name BELT it was made with.
        Run({"host", "customerid", "add", "BELT", "--name", "K1", "--desc", "Belt at A1",
             "--prefix", "=", "--relrefdes", "A1"});
        // The designation is stored with its sign as =PLANTM1, while a symbol that refers to its
        // ABS attribute gets PLANTM1.
        Run({"host", "designation", "set", m_circuit, "=", "NO_SEP", "=PLANTM1"});
        // Ties the prefix $$REF.Parameter.Belt. to the circuit's own attribute, so that
        // $$REF.Parameter.Belt.Speed in a symbol leads to the 1450 set on the next line.
        Run({"host", "reference", "add", m_circuit, "$$REF.Parameter.Belt.", m_circuit, "Speed"});
        Run({"host", "attribute", "set", m_circuit, "Speed", "1450"});
        // at(0) throws if the map has no such aspect, so a failed setup does not go on with an
        // empty type id.
        m_circuitType = MappedAspect(Run({"map", "show", "--all"}).out, "Circuit Aspect").at(0);
    }

    OrvaniResult Orvani(const std::vector<std::string>& args) { return RunOrvani(scratch, args); }
    // For commands that must succeed. A failure is recorded but does not stop the test, and the
    // result is returned either way; calls that may end with another exit code go through Orvani.
    // The failure message reads args[0] and args[1], so at least two arguments are needed.
    OrvaniResult Run(const std::vector<std::string>& args) {
        OrvaniResult result = Orvani(args);
        EXPECT_EQ(result.exitCode, 0) << args[0] << " " << args[1] << ": " << result.err;
        return result;
    }
    static std::string LastLine(const std::string& out) {
        const std::size_t end = out.find_last_not_of('\n');
        // For "a\nb\n", end is 2 and start is 1, which gives "b". With a single line start is
        // npos, and end - npos wraps round to end + 1, the full length: "b\n" has end 0 and length
        // 1. Empty output gives length 0 and so an empty string.
        const std::size_t start = out.rfind('\n', end);
        return out.substr(start == std::string::npos ? 0 : start + 1, end - start);
    }

    // The type circuit TANK with `symbols`, placed twice in BELT.
    void PlaceTank(std::vector<std::string> symbols) {
        // The parameter is a copy, so the command words can be put in front of the symbols without
        // touching the caller's list.
        symbols.insert(symbols.begin(), {"chart", "define", "TANK"});
        Run(symbols);
        Run({"chart", "place", "BELT", "TANK", "--name", "(K1_Tank_1)"});
        Run({"chart", "place", "BELT", "TANK", "--name", "(K1_Tank_2)"});
    }

    OrvaniResult UpdateParameter(const std::vector<std::string>& more = {},
                                 const std::string& view = "FUNCTION_CHART") {
        // The old transcript goes first, so BoxTexts() afterwards holds just the boxes of this
        // call. The exit code is left to the caller, since some tests expect 1.
        std::filesystem::remove(scratch / "boxes.jsonl");
        std::vector<std::string> args = {"call", "EOVRNUpdateParameter",
                                         "ASPTYPEID:=" + m_circuitType, "ASPINSTID:=" + m_circuit,
                                         "VIEWNAME=" + view};
        args.insert(args.end(), more.begin(), more.end());
        return Orvani(args);
    }
    std::string Log() const { return ReadText(scratch / "temp/parqdl.log"); }
    std::vector<std::string> BoxTexts() const {
        return TranscriptBoxTexts(scratch / "boxes.jsonl");
    }

    // The order of these members matters: suite is initialised from scratch, and destruction runs
    // in reverse, so environment goes before the folder its variables point into.
    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
    std::string m_circuit;
    std::string m_circuitType;
};

TEST_F(UpdateParameterCommands, EveryKindOfReferenceSetsItsSymbol) {
    // A symbol X is filled from the reference in X_REF. LEVEL has no such partner and keeps its 5.
    // No designation is set for the TMX structure, so sinstance is read without error but stays
    // empty.
    PlaceTank({"LEVEL=5", "NAME=", "NAME_REF=$$REF.Customer ID.Name",
               "DESC=", "DESC_REF=$$REF.Customer ID.Description",
               "FUNC=", "FUNC_REF=$$REF.= Function Structure.ABS",
               "sinstance=", "sinstance_REF=$$REF.== TMX-Structure.ABS",
               "SPEED=", "SPEED_REF=$$REF.Parameter.Belt.Speed"});
    // The answers are used in the order of the boxes: OK to the confirmation, No to the box that
    // counts the problems.
    environment.Set("EOVRN_UI_ANSWERS", "OK,No");
    const auto run = UpdateParameter();
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string chart = Run({"chart", "show", "circuit", "BELT"}).out;
    // The line break at the end is part of the search, so "LEVEL = 5" would not be satisfied by a
    // value such as 50.
    for (const char* value : {"NAME = K1\n", "DESC = Belt at A1\n", "FUNC = PLANTM1\n",
                              "SPEED = 1450\n", "LEVEL = 5\n", "sinstance = \n"}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(Holds(chart, "      " + std::string(value))) << chart;
    }
    EXPECT_TRUE(Holds(chart, "#1 TC TANK (K1_Tank_1)")) << "the circuit's own chart renames none";

    const std::string log = Log();
    // The column widths are part of what is checked. The lines are searched one by one, so their
    // order in the log is not.
    for (const char* line : {
             ">>> VRNIUpdateParameter",
             "\n    \nProject Name = PLANT",
             "    Aspect Type = Circuit Aspect",
             "    Target Aspect Type = Circuit Aspect\n\n",
             "\n    >>> UpdateParOneCircuit",
             "\n        PARName              Ret     PARValue              SymbolName        "
             "      EditSymValue",
             "\n        $NAME                +OK     K1                    NAME                "
             "    +OK",
             "\n        $DESCRIPTION         +OK     Belt at A1            DESC                "
             "    +OK",
             "\n        $ABS                 +OK     PLANTM1               FUNC                "
             "    +OK",
             "\n        ::$$REF.== TMX-Structure.ABS::\n        $ABS                 +OK     "
             "                      sinstance               -OK",
             "\n        Speed                +OK     1450                  SPEED               "
             "    +OK",
             "\n        \n          TC No = 1   is stored  +OK \n\n",
             "\n        \n          TC No = 2   is stored  +OK \n\n",
             "\n        \n        SaveODB is OK\n\n",
             "\n    <<< UpdateParOneCircuit",
             "\n<<< VRNIUpdateParameter",
         }) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Holds(log, line)) << log;
    }
    // Confirmed once; two empty values are two potential problems.
    const auto boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(Holds(boxes[0], "Do you really want to update parameters for Circuit Aspect of "
                                "object K1?"));
    // The empty sinstance counts once for both placements of TANK: 1 x 2 = 2.
    EXPECT_TRUE(Holds(boxes[1], "Number of potential problems : \"2\""));
    EXPECT_TRUE(std::filesystem::exists(suite + "/projects/PLANT/nodes/pr_ci/cidata/BELT.cis"));
    EXPECT_FALSE(std::filesystem::exists(suite + "/projects/PLANT/PLANT.lck"))
        << "the map's lock goes with the command";
}

TEST_F(UpdateParameterCommands, BadReferencesSetNothingElse) {
    // Replaces the 1450 of SetUp with 252 characters, a tab among them, which is read from the
    // host but refused by the tool.
    Run({"host", "attribute", "set", m_circuit, "Speed", std::string(250, 'x') + "\tx"});
    // Five entries go wrong: a _REF without a symbol name, a reference in a symbol without the
    // _REF ending, a bare $$REF, a reference without an attribute, and the Speed value. The good
    // NAME pair stands last to show that the loop gets that far.
    PlaceTank({"LEVEL=5", "_REF=$$REF.Customer ID.Name", "ODD=$$REF.Customer ID.Name",
               "EMPTY_REF=$$REF", "NOATTR_REF=$$REF.Parameter.Motor.", "SPEED=",
               "SPEED_REF=$$REF.Parameter.Belt.Speed", "NAME=", "NAME_REF=$$REF.Customer ID.Name"});
    environment.Set("EOVRN_UI_ANSWERS", "OK,No");
    const auto run = UpdateParameter();
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string chart = Run({"chart", "show", "circuit", "BELT"}).out;
    EXPECT_TRUE(Holds(chart, "      LEVEL = 5\n")) << chart;
    EXPECT_TRUE(Holds(chart, "      SPEED = \n")) << "a value the tool cannot take is not set";
    EXPECT_TRUE(Holds(chart, "      NAME = K1\n")) << "the loop goes on after bad references";

    const std::string log = Log();
    for (const char* line : {
             "::$$REF.Customer ID.Name::\n        $NAME                -OK     ' '            "
             "       _REF                    -OK",
             "$NAME                -OK     ' '                   ODD                     -OK",
             "::$$REF::\n        ' '                  -OK     ' '                   EMPTY    "
             "               -OK",
             "' '                  -OK     ' '                   NOATTR                  -OK",
             "The value \"",
             "\n        \n          TC No = 1   is stored  -OK \n\n",
         }) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Holds(log, line)) << log;
    }
    EXPECT_TRUE(Holds(log, "Could not retrieve Symbol Value from Pelgrin."))
        << "batch mode: the loop's messages go to the log";
    const auto boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    // Five bad entries in two placements of TANK make 10. The command still ends with exit code 0.
    EXPECT_TRUE(Holds(boxes[1], "Number of potential problems : \"10\"")) << boxes[1];
}

TEST_F(UpdateParameterCommands, SeriesAreConfirmedAndSummedUpOnceAndALockedToolEndsQuietly) {
    PlaceTank({"NAME=", "NAME_REF=$$REF.Customer ID.Name"});
    environment.Set("EOVRN_UI_ANSWERS", "OK");
    // The same circuit is named twice, which is enough to show that a series of two asks once and
    // sums up once.
    auto run = UpdateParameter(
        {"MULTI_TARGET:=2", "ASPINSTID1:=" + m_circuit, "ASPINSTID2:=" + m_circuit});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    auto boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(Holds(boxes[0], "update parameters for selected aspects"));
    EXPECT_EQ(boxes[1], "Update Parameter performed successfully.");

    // A missing ASPINSTIDn ends the series with FALSE once the ones before are done.
    run = UpdateParameter({"MULTI_TARGET:=3", "ASPINSTID1:=" + m_circuit});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(BoxTexts().size(), 1u) << "asked, and no summary";

    // Cancel ends the series at once, as done.
    environment.Set("EOVRN_UI_ANSWERS", "Cancel");
    run = UpdateParameter(
        {"MULTI_TARGET:=2", "ASPINSTID1:=" + m_circuit, "ASPINSTID2:=" + m_circuit});
    EXPECT_EQ(run.exitCode, 0);
    boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(Holds(boxes[1], "You can change settings in Section [EOOptions]"));

    // A tool locked by another user ends the command without a summary: TRUE for the
    // host, exit code 1, since nothing was updated.
    environment.Set("EOVRN_UI_ANSWERS", "OK");
    environment.Set("EOVRN_QUENDAL_LOCKED", "bob");
    run = UpdateParameter();
    EXPECT_EQ(run.exitCode, 1);
    boxes = BoxTexts();
    // The question still comes first; the lock is reported in the second box, after the user has
    // said OK.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "QDL is locked. Please try again later.");
    EXPECT_TRUE(Holds(Log(), "QDL is locked. Please try again later."));
    // The log must start anew with a call for this to hold, since the series earlier in this test
    // did update the circuit.
    EXPECT_FALSE(Holds(Log(), "UpdateParOneCircuit")) << "no symbol was touched";
}

// In the node's chart the circuit's instance is renamed after its aspect, and the map
// records the new name; then the node's Update Parameter finds it by that name.
TEST_F(UpdateParameterCommands, CircuitsInTheirNodesChart) {
    Run({"host", "object", "add", "PUMP", "--parent", "PLANT"});
    Run({"aspect", "add", "PUMP", "Node Control Software"});
    const auto node = MappedAspect(Run({"map", "show", "--all"}).out, "Node Aspect");
    ASSERT_EQ(node.size(), 3u);
    Run({"chart", "define", "BELT", "--circuit",
         "finstance=", "NAME=", "NAME_REF=$$REF.Customer ID.Name"});
    // The place is entered twice, in the node's chart and in the map, and both must agree on node,
    // PC3 and name for the circuit to be found.
    Run({"chart", "locate", node[2], "BELT", "PC3", "--name", "K1_Belt"});
    RecordCircuitPlace(scratch, suite + "/projects/PLANT/PLANT.txt", "BELT", node[2], "PC3",
                       "K1_Belt");

    environment.Set("EOVRN_UI_ANSWERS", "OK");
    auto run = UpdateParameter(std::vector<std::string>{}, "NODE_FUNCTION_CHART");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(BoxTexts().back(), "Update Parameter performed successfully.");
    const std::string chart = Run({"chart", "show", "node", node[2]}).out;
    // K1_Belt has become K1_Feed: K1 is the name in the circuit's Customer ID, and Feed comes from
    // the aspect description "(Feed)" given in SetUp.
    EXPECT_TRUE(Holds(chart, "#1 CI BELT (K1_Feed) at PC3\n")) << chart;
    EXPECT_TRUE(Holds(chart, "      NAME = K1\n")) << chart;
    EXPECT_FALSE(Holds(chart, "page break")) << "Quendal 4.6 has no PC page breaks";
    EXPECT_TRUE(Holds(Run({"map", "show"}).out, "BELT\t" + node[2] + "\tPC3\tK1_Feed"));
    const std::string log = Log();
    EXPECT_TRUE(Holds(log, "\n    >>> UpdateParOneNFC")) << log;
    EXPECT_TRUE(Holds(log, "  Target PC Program = PC3 \n\n")) << log;
    EXPECT_TRUE(Holds(log, "\n    <<< UpdateParOneNFC\n<<< VRNIUpdateParameter")) << log;

    // The helper is bound to the circuit's ids, so the node's call is spelled out with its type
    // id, node[0], and instance id, node[1].
    run = Orvani({"call", "EOVRNUpdateParameter", "ASPTYPEID:=" + node[0], "ASPINSTID:=" + node[1],
                  "VIEWNAME=NODE_FUNCTION_CHART"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(BoxTexts().back(), "Update Parameter performed successfully.");
    EXPECT_FALSE(std::filesystem::exists(suite + "/projects/PLANT/PLANT.lck"));
}

} // namespace
