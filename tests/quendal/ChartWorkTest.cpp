// The Quendal stand-in's chart work through the Dispatch interface: placing,
// walking, setting, storing, naming, saving, and what stays in memory until saved.
#include "QuendalFixture.h"

#include "platform/Desktop.h"
#include "platform/File.h"

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

using Chart = quendal::Chart;
using platform::Variant;
using quendal::ChartKind;
using Symbols = std::vector<std::pair<std::string, std::string>>;

// Drives the tool's chart methods on a fresh project for each test and compares what the tool
// holds in memory with what the chart file contains. Locked binds a tool to a chart and takes the
// project lock, PlaceTank adds an instance in memory, and SaveODB is the step that brings changes
// to the file, which Read parses and Text returns as raw bytes. A failing call returns false and
// leaves its cause in Code and Reason. ExitAutomation gives up the lock, so it has to come before
// another tool in the same test can take it.
class ChartWorkTest : public QuendalFixture {};

TEST_F(ChartWorkTest, VarnelWritesInitialChartsForNewAndCopiedObjects) {
    EXPECT_EQ(Read(NodeChart()).kind, ChartKind::node);
    const Chart circuit = Read(CircuitChart());
    EXPECT_EQ(circuit.kind, ChartKind::circuit);
    EXPECT_EQ(circuit.elementKind, "CI");
    // ASSERT rather than EXPECT, because the next line indexes the first symbol and must not run
    // on an empty list.
    ASSERT_EQ(circuit.symbols.size(), 1u);
    EXPECT_EQ(circuit.symbols[0].name, "finstance");
    EXPECT_EQ(Read(ChartOf(ChartKind::typeCircuit, "T1")).kind, ChartKind::typeCircuit);

    // A copy keeps the chart it brings along.
    {
        // The save must come before the copy: a tank that is only placed would still be missing
        // from C1's file. The block also ends the tool before the object is copied.
        QuendalTool tool = Locked(CircuitChart());
        PlaceTank(tool, "(K1_Tank_1)", "7");
        ASSERT_TRUE(tool.SaveODB());
    }
    ASSERT_TRUE(m_admin.CopyObject("P", m_root, "C1", "P", m_root, "C2", 2, 0));
    const Chart copy = Read(ChartOf(ChartKind::circuit, "C2"));
    ASSERT_EQ(copy.elements.size(), 1u);
    EXPECT_EQ(copy.elements[0].name, "(K1_Tank_1)");
}

TEST_F(ChartWorkTest, VarnelOpensFunctionChartsInQuendalWindows) {
    ASSERT_TRUE(m_admin.OpenFunctionChart("P", m_root, "N1", 1));
    ASSERT_TRUE(m_admin.OpenFunctionChart("P", m_root, "T1", 3));
    // The titles are taken once, without waiting, so both windows must exist by the time
    // OpenFunctionChart returns. Nothing here closes them, and the node's title is the one the
    // prog id test counts, which is why that test subtracts a baseline.
    const auto titles = platform::TopLevelWindowTitles();
    for (const char* title : {"Quendal - Node: P/N1", "Quendal - Type Circuit: P/T1"}) {
        EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
    }
}

TEST_F(ChartWorkTest, PlacedTypeCircuitsAreWalkedSetStoredAndSavedOnlyOnSaveODB) {
    QuendalTool tool = Locked(CircuitChart());
    const LONG first = PlaceTank(tool, "(K1_Tank_1)", "7");
    const LONG second = PlaceTank(tool, "(K1_Tank_2)", "8");
    EXPECT_TRUE(Read(CircuitChart()).elements.empty()) << "placed, but not saved yet";

    // The walk delivers the type-circuit instances in chart order, then 0.
    LONG instance = -1;
    std::int16_t count = -1;
    // The first argument 0 walks the instances of the chart itself; the node chart test passes an
    // element's handle instead. Starting from -1 shows that the call really writes the handle,
    // since neither a valid handle nor the closing 0 is -1.
    ASSERT_TRUE(tool.NextTC(0, instance, count));
    EXPECT_EQ(instance, first);
    EXPECT_EQ(count, 2);
    // LEVEL has the 7 given to PlaceTank in place of the definition's 5, while LEVEL_REF was never
    // set and so keeps the text of the definition.
    EXPECT_EQ(tool.Symbols(instance),
              (Symbols{{"LEVEL", "7"}, {"LEVEL_REF", "$$REF.Customer ID.Name"}}));
    ASSERT_TRUE(tool.NextTC(0, instance, count));
    EXPECT_EQ(instance, second);
    ASSERT_TRUE(tool.NextTC(0, instance, count));
    EXPECT_EQ(instance, 0);
    EXPECT_EQ(count, 0);

    // A value set waits for StoreTC; the walk already sees it.
    ASSERT_TRUE(tool.SetOneSymbolValue(first, "level", "K1"));
    EXPECT_EQ(tool.Symbols(first)[0].second, "K1");
    EXPECT_FALSE(tool.SetOneSymbolValue(first, "NOSUCH", "1"));
    EXPECT_EQ(tool.Code(), quendal::noSymbol);
    EXPECT_NE(tool.Reason().find("NOSUCH"), std::string::npos);
    // This value is set like the one on the first tank but never stored, so that the save below
    // can show the difference between the two.
    ASSERT_TRUE(tool.SetOneSymbolValue(second, "LEVEL", "lost"));
    // StoreTC gets a copy of the handle, so that `first` stays as it is for the rename and the
    // lookup below, whatever the call does to its argument.
    LONG stored = first;
    ASSERT_TRUE(tool.StoreTC(stored));
    EXPECT_EQ(tool.Code(), 0);
    EXPECT_EQ(tool.Text(16), "(K1_Tank_1)");

    // Renamed and saved: the stored value is in the file, the unstored one is not.
    ASSERT_TRUE(tool.Call(67, {Variant::Long(first), Variant::String("(K1_Pump_1)")}));
    ASSERT_TRUE(tool.SaveODB());
    const Chart saved = Read(CircuitChart());
    ASSERT_EQ(saved.elements.size(), 2u);
    EXPECT_EQ(saved.elements[0].name, "(K1_Pump_1)");
    // The first tank went from 7 to K1 and was stored, so the file has K1. The second went from 8
    // to \"lost\" without a store, so the file still has 8.
    EXPECT_EQ(saved.elements[0].symbols[0].value, "K1");
    EXPECT_EQ(saved.elements[1].symbols[0].value, "8");

    // Found by the name with or without its parentheses; not by the old name.
    EXPECT_TRUE(tool.FindInstance("K1_PUMP_1", 0, instance, count));
    EXPECT_EQ(instance, first);
    EXPECT_FALSE(tool.FindInstance("(K1_Tank_1)", 0, instance, count));
    EXPECT_EQ(tool.Code(), quendal::noElement);
}

TEST_F(ChartWorkTest, UnsavedChangesAreForgottenAndAChartChangedOnDiskIsNotOverwritten) {
    QuendalTool tool = Locked(CircuitChart());
    PlaceTank(tool, "(K1_Tank_1)", "7");
    // The same tool leaves and takes the lock again without a new Bind. The tank was only in
    // memory, so the lookup after this must not find it.
    ASSERT_TRUE(tool.ExitAutomation());
    ASSERT_TRUE(tool.AcquireLock());
    LONG instance = 0;
    std::int16_t count = 0;
    EXPECT_FALSE(tool.FindInstance("(K1_Tank_1)", 0, instance, count)) << "never saved";

    // The tank is placed before the file is changed from outside, so the tool holds unsaved work
    // based on the older chart when the other write happens.
    PlaceTank(tool, "(K1_Tank_2)", "8");
    Chart elsewhere = quendal::EmptyChart(ChartKind::circuit);
    elsewhere.symbols.push_back({"WRITTEN", "elsewhere"});
    quendal::WriteChartFile(CircuitChart(), elsewhere);
    // Taken after the outside write and before the refused calls, so the last comparison proves
    // that neither of them touched the file.
    const std::string written = Text(CircuitChart());
    EXPECT_FALSE(tool.Call(69));
    EXPECT_EQ(tool.Code(), quendal::changedOnDisk);
    EXPECT_FALSE(tool.SaveODB());
    EXPECT_EQ(tool.Code(), quendal::changedOnDisk);
    EXPECT_EQ(Text(CircuitChart()), written);
}

// A connection that saved keeps its chart, and the next connection starts from that
// chart without reading the file; neither may miss a chart another writer put there.
TEST_F(ChartWorkTest, AChartChangedAfterOurOwnSaveIsReadAgainAndNotOverwritten) {
    // Two ways in which another writer can change the file. They are kept apart because a check
    // that only notices a new file under the old name would miss a rewrite of the existing one.
    const struct {
        const char* how;
        std::function<void(const std::string&)> write;
    } writers[] = {
        {"replaced whole",
         [](const std::string& file) {
             Chart elsewhere = quendal::EmptyChart(ChartKind::circuit);
             elsewhere.symbols.push_back({"WRITTEN", "elsewhere"});
             quendal::WriteChartFile(file, elsewhere);
         }},
        {"rewritten in place",
         [](const std::string& file) {
             Chart elsewhere = quendal::EmptyChart(ChartKind::circuit);
             elsewhere.symbols.push_back({"WRITTEN", "in place"});
             // Truncating and writing keeps the same file and changes only its content. The stream
             // is a temporary, so it is flushed and closed at the end of this statement, before
             // the test reads the file back.
             std::ofstream(platform::HostPath(file), std::ios::binary | std::ios::trunc)
                 << quendal::ChartText(elsewhere);
         }},
    };
    // Both passes use the same chart file. Each ends with the other writer's chart, which has no
    // tanks, so the names can be placed again, and with both connections closed, so the next
    // Locked can take the lock.
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.how);
        QuendalTool saver = Locked(CircuitChart());
        PlaceTank(saver, "(K1_Tank_1)", "7");
        // After this save the tool's own chart and the file agree. The outside write must come
        // after it, or the test would not cover a tool that trusts the chart it has just saved.
        ASSERT_TRUE(saver.SaveODB()) << saver.Reason();
        writer.write(CircuitChart());
        const std::string written = Text(CircuitChart());
        PlaceTank(saver, "(K1_Tank_2)", "8");
        EXPECT_FALSE(saver.SaveODB());
        EXPECT_EQ(saver.Code(), quendal::changedOnDisk);
        EXPECT_EQ(Text(CircuitChart()), written);
        // The refused save leaves the lock with this tool, so it has to exit before `next` can
        // acquire it.
        ASSERT_TRUE(saver.ExitAutomation());

        // A new connection works on what the other writer left, not on the chart
        // saved before it.
        QuendalTool next = Locked(CircuitChart());
        LONG instance = 0;
        std::int16_t count = 0;
        EXPECT_FALSE(next.FindInstance("(K1_Tank_1)", 0, instance, count));
        // Nothing was changed on this connection, so the save succeeds and must leave the other
        // writer's bytes exactly as they were.
        ASSERT_TRUE(next.SaveODB()) << next.Reason();
        EXPECT_EQ(Text(CircuitChart()), written);
        ASSERT_TRUE(next.ExitAutomation());
    }

    // Without another writer the next connection goes on from the saved chart.
    {
        // The file still holds the chart of the last writer in the table, without elements. This
        // connection saves one tank into it and exits, which sets up the undisturbed case for
        // `next`.
        QuendalTool saver = Locked(CircuitChart());
        PlaceTank(saver, "(K1_Tank_3)", "9");
        ASSERT_TRUE(saver.SaveODB());
        ASSERT_TRUE(saver.ExitAutomation());
    }
    QuendalTool next = Locked(CircuitChart());
    LONG instance = 0;
    std::int16_t count = 0;
    EXPECT_TRUE(next.FindInstance("(K1_Tank_3)", 0, instance, count));
    PlaceTank(next, "(K1_Tank_4)", "10");
    ASSERT_TRUE(next.SaveODB()) << next.Reason();
    // Tank 3 from the first connection and tank 4 from the second make two. A count of one would
    // mean that the second save had dropped the first connection's work.
    EXPECT_EQ(Read(CircuitChart()).elements.size(), 2u);
}

TEST_F(ChartWorkTest, CircuitsArePlacedInNodeChartsAtTheirProgramsWithPageBreaks) {
    QuendalTool tool = Locked(NodeChart());
    // Method 70 must come before 71: on a node chart where 70 has not been called, 71 is refused,
    // as the test of refusals below shows.
    ASSERT_TRUE(tool.Call(70, {Variant::Bool(true)}));
    ASSERT_TRUE(tool.Call(71, {Variant::Bool(true)}));
    ASSERT_TRUE(tool.Call(73, {Variant::String("C1"), Variant::String("CI")}));
    EXPECT_EQ(tool.Text(17), "CI");
    LONG context = 0;
    std::int16_t count = 0;
    ASSERT_TRUE(tool.BuildSymbolContext("C1", "CI", context, count));
    EXPECT_EQ(tool.Symbols(context), (Symbols{{"finstance", ""}}));
    // CreateElement below gets an empty name, and yet the element is found as (K1_Belt): a circuit
    // takes its name from the finstance symbol in its context.
    ASSERT_TRUE(tool.SetOneSymbolValue(context, "finstance", "(K1_Belt)"));
    // The item decides the program: PC12.1 puts the circuit in program 12, which is the number
    // saved with the element. The context is consumed by this call, so a second element needs a
    // new BuildSymbolContext.
    ASSERT_TRUE(tool.CreateElement(context, "", "CI", "", "PC12.1"));
    EXPECT_FALSE(tool.CreateElement(context, "", "CI", "", "PC12.1")) << "the context is used up";

    LONG element = 0;
    // The second argument is the program to search. The belt is in program 12, so asking for
    // program 3 finds nothing although the name is right.
    EXPECT_FALSE(tool.FindInstance("(K1_Belt)", 3, element, count));
    ASSERT_TRUE(tool.FindInstance("(K1_Belt)", 12, element, count));
    EXPECT_EQ(count, 1);

    struct Row {
        const char* value;
        const char* headline;
        bool done;
    };
    // Accepted are \"#\" and the number 12, the latter with an empty headline. Refused are 0,
    // 10000, a letter, and a headline of 51 characters. The accepted rows come first so that the
    // refused ones have a page break they could damage.
    const Row rows[] = {
        {"#", "Belt", true},  {"12", "", true},
        {"0", "Belt", false}, {"10000", "Belt", false},
        {"x", "Belt", false}, {"#", "a headline that is far longer than forty characters", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.value) + " / " + row.headline);
        EXPECT_EQ(tool.Call(105, {Variant::Long(element), Variant::Short(4),
                                  Variant::String(row.value), Variant::String(row.headline)}),
                  row.done);
        EXPECT_EQ(tool.Code(), row.done ? 0 : quendal::badValue);
    }
    ASSERT_TRUE(tool.SaveODB());
    const Chart saved = Read(NodeChart());
    ASSERT_EQ(saved.elements.size(), 1u);
    EXPECT_EQ(saved.elements[0].program, 12);
    EXPECT_EQ(saved.elements[0].item, "PC12.1");
    ASSERT_TRUE(saved.elements[0].pageBreak.has_value());
    // The second row replaced \"#\" with 12, and the four refused rows after it left that value
    // alone.
    EXPECT_EQ(saved.elements[0].pageBreak->value, "12");

    // A placed circuit carries its own symbols only.
    LONG next = -1;
    // The call succeeds with handle 0: the end of a walk is a result, not a failure.
    ASSERT_TRUE(tool.NextTC(element, next, count));
    EXPECT_EQ(next, 0);

    // A drop point names the program of its column and the chart's project and node.
    ASSERT_TRUE(tool.Call(66, {Variant::Long(250), Variant::Long(40)}));
    // The results of the drop point are read from separate text properties after the call:
    // program, root, project and node.
    EXPECT_EQ(tool.Text(11), "PC3");
    EXPECT_EQ(tool.Text(12), m_root);
    EXPECT_EQ(tool.Text(13), "P");
    EXPECT_EQ(tool.Text(14), "N1");
    EXPECT_FALSE(tool.Call(66, {Variant::Long(-1), Variant::Long(0)}));
    EXPECT_EQ(tool.Code(), quendal::badValue);

    // The element is removed in memory first; the file is empty only after the save that follows.
    ASSERT_TRUE(tool.Call(65, {Variant::Long(element)}));
    ASSERT_TRUE(tool.SaveODB());
    EXPECT_TRUE(Read(NodeChart()).elements.empty());
}

TEST_F(ChartWorkTest, NodeModeSwitchesAndCircuitOnlyMethodsRefuseOtherCharts) {
    QuendalTool circuit = Locked(CircuitChart());
    EXPECT_FALSE(circuit.Call(70, {Variant::Bool(true)}));
    EXPECT_EQ(circuit.Code(), quendal::wrongChart);
    EXPECT_FALSE(circuit.Call(66, {Variant::Long(0), Variant::Long(0)}));
    LONG context = 0;
    std::int16_t count = 0;
    // Building the context for a circuit works in a circuit chart too. It is the placing in the
    // next step that is refused, with wrongChart.
    ASSERT_TRUE(circuit.BuildSymbolContext("C1", "CI", context, count));
    EXPECT_FALSE(circuit.CreateElement(context, "", "CI", "(X)", "PC1"));
    EXPECT_EQ(circuit.Code(), quendal::wrongChart);
    // The lock belongs to the project and not to a chart, so the circuit's tool must exit before
    // the node's tool can acquire it.
    circuit.ExitAutomation();

    QuendalTool node = Locked(NodeChart());
    EXPECT_FALSE(node.Call(71, {Variant::Bool(true)})) << "virtual connections are still off";
    EXPECT_FALSE(node.Call(41));
    EXPECT_EQ(node.Code(), quendal::wrongChart);
}

TEST_F(ChartWorkTest, InitializeTargetDefaultValuesCodePrintAndOpen) {
    QuendalTool tool = Locked(CircuitChart());
    PlaceTank(tool, "(K1_Tank_1)", "7");
    // A context of 0 means that none was built, so the source name T1 is passed directly. Two of
    // these are placed without a name, which is allowed and shows that all of them are removed
    // later.
    ASSERT_TRUE(tool.CreateElement(0, "T1", "DBTC", "", "0")) << tool.Reason();
    ASSERT_TRUE(tool.CreateElement(0, "T1", "DBTC", "", "0"));
    ASSERT_TRUE(tool.Call(41));
    LONG instance = 0;
    std::int16_t count = 0;
    ASSERT_TRUE(tool.NextTC(0, instance, count));
    // The first step reaches the tank and the second must reach the end. A DB type circuit left
    // behind would turn up here instead of 0.
    ASSERT_TRUE(tool.NextTC(0, instance, count));
    EXPECT_EQ(instance, 0) << "InitializeTarget removed the DB type circuits";

    // With default values on, a symbol left empty takes the definition's default.
    ASSERT_TRUE(tool.FindInstance("(K1_Tank_1)", 0, instance, count));
    ASSERT_TRUE(tool.SetOneSymbolValue(instance, "LEVEL", ""));
    // The default is filled in by StoreTC, so the switch must be on before it. LEVEL goes from 7
    // to empty, and the store turns it into the 5 of T1's definition.
    ASSERT_TRUE(tool.Call(76, {Variant::Bool(true)}));
    ASSERT_TRUE(tool.StoreTC(instance));
    EXPECT_EQ(tool.Symbols(instance)[0].second, "5");

    // No SaveODB comes before this call, so the source is expected to show the chart as the tool
    // holds it, including the stored default 5.
    ASSERT_TRUE(tool.Call(46));
    const std::string source = Text(m_root + "/P/nodes/pr_ci/cidata/C1.cis");
    EXPECT_NE(source.find("INSTANCE 1 : TC T1 (K1_Tank_1)"), std::string::npos) << source;
    EXPECT_NE(source.find("LEVEL := '5';"), std::string::npos);

    ASSERT_TRUE(tool.Call(31));
    ASSERT_TRUE(tool.Call(31));
    const std::string printed = Text(m_folder / "printouts.txt");
    EXPECT_NE(printed.find("==== Documents of circuit P/C1"), std::string::npos) << printed;
    // The first and the last heading are at different places only if there are at least two, so
    // the second printout did not replace the first.
    EXPECT_NE(printed.rfind("==== Documents"), printed.find("==== Documents")) << "appended";

    ASSERT_TRUE(tool.Call(68, {Variant::Long(instance)}));
    // Stops the test if no box was recorded, because back() on an empty list is undefined.
    ASSERT_FALSE(m_boxes.Shown().empty());
    EXPECT_EQ(m_boxes.Shown().back().title, "Quendal");
    EXPECT_NE(m_boxes.Shown().back().text.find("LEVEL_REF"), std::string::npos);
}

TEST_F(ChartWorkTest, ProgIdStartReadsTheHandOverFileAndShowsItsWindow) {
    const std::string qdlIni = m_folder / "qdl.ini";
    // The start goes through two files: qdl.ini names the ini file of the node, and that one
    // states the version the node needs.
    const std::string nodeIni = m_root + "\\P\\nodes\\N1\\N1.ini";
    WritePrivateProfileStringA("Automation", "ObjectDir", (m_root + "\\P\\nodes\\N1\\").c_str(),
                               qdlIni.c_str());
    WritePrivateProfileStringA("Automation", "ObjectIniFileName", nodeIni.c_str(), qdlIni.c_str());
    WritePrivateProfileStringA("Automation", "QDLMode", "N", qdlIni.c_str());
    WritePrivateProfileStringA("Specification", "QDLVersion", "4.5/1", nodeIni.c_str());
    const auto windows = [] {
        const auto all = platform::TopLevelWindowTitles();
        return std::count(all.begin(), all.end(), std::string("Quendal - Node: P/N1"));
    };
    // Windows other tests of this process left open do not count.
    const auto open = [&, before = windows()] { return windows() - before; };
    {
        QuendalTool tool;
        ASSERT_TRUE(tool.Create("QDL32.ODB.4.5/1"));
        EXPECT_EQ(tool.Code(), 0) << tool.Reason();
        EXPECT_EQ(open(), 1);
        ASSERT_TRUE(tool.AcquireLock());
        ASSERT_TRUE(tool.Call(31));
        ASSERT_TRUE(tool.ExitAutomation());
        EXPECT_EQ(open(), 0);
    }
    {
        // A tool of another release of the same version line.
        QuendalTool tool;
        // Creation itself succeeds and the mismatch is reported through Code. The node asks for
        // 4.5/1, so 4.5/0 is refused although only the last part differs, and no window opens.
        ASSERT_TRUE(tool.Create("QDL32.ODB.4.5/0"));
        EXPECT_EQ(tool.Code(), quendal::wrongVersion);
        EXPECT_NE(tool.Reason().find("4.5/1"), std::string::npos);
        EXPECT_EQ(open(), 0);
    }
    // With the node's ini file name emptied, the tool still starts but has no object, and so it
    // cannot acquire a lock either.
    WritePrivateProfileStringA("Automation", "ObjectIniFileName", "", qdlIni.c_str());
    QuendalTool tool;
    ASSERT_TRUE(tool.Create("QDL32.ODB.4.5/1"));
    EXPECT_EQ(tool.Code(), quendal::noObject);
    EXPECT_FALSE(tool.AcquireLock());
}

} // namespace
