// The Initialize worker against a fake function-chart tool and a real host database:
// circuits, the circuits of a node and the DB type circuit instances of a DB section
// taken out of the node chart, the modes of its three callers, the questions of a
// selection, and failures that leave the map and the host as the chart on disk is.
#include "charts/QdlAutomation.h"
#include "mapping/MapFileLocks.h"
#include "support/ChartHostFixture.h"
#include "support/TextFiles.h"

#include <functional>

namespace {

using Q = QdlAutomation;

// Runs VRNIInitialize against a map written by each test, then compares four things: the calls the
// fake tool recorded, the place left in the map on disk, the host's status and the message boxes
// shown. The map row has to be written first, because the helper Initialize looks up the circuit's
// item and instance in it before calling the worker. The tool's answers, its recorded calls and
// the shown messages last across runs within one test, so a test that runs the worker again clears
// whichever of them it checks afterwards.
class InitializeTest : public ChartHostFixture {
protected:
    // A circuit BELT inserted in N1 at PC3 as K1_Belt.
    LONG PlaceBelt() {
        const LONG belt = HostAspect(m_circuitType, "A1.N1.BELT");
        WriteMap({{CI, 2, belt, "BELT", "N1", "PC3", "K1_Belt"}});
        return belt;
    }
    // Mode 2 asks and reports, 3 works inside the caller's connection and 4 is object deletion. A
    // count of 0 means no selection. The node comes from the test and not from the map, so a test
    // can name a node that differs from the stored one.
    BOOL Initialize(LONG id, const std::string& name, LONG typeNo, const std::string& typeName,
                    const std::string& node, int mode = 2, int count = 0,
                    const std::string& view = "NODE_FUNCTION_CHART") {
        // "0" is how the map writes "not inserted"; a cleared circuit reads "0 0 0" on disk.
        std::string item = "0", instance = "0";
        std::string ignored;
        m.FindCircuitPlace(id, ignored, item, instance);
        return m.VRNIInitialize(count, "P", m_root, id, name, typeNo, view, node, item, instance,
                                typeName, mode, "PUMP");
    }
};

TEST_F(InitializeTest, ACircuitLeavesItsNodeChartAndItsUsageIsCleared) {
    const LONG belt = PlaceBelt();
    EXPECT_EQ(Initialize(belt, "BELT", 2, "Circuit Aspect", "N1"), TRUE);
    // The whole list is compared, so an extra call or a changed order fails: the lock comes first,
    // the instance is found before it is deleted, the chart is saved, and the connection ends
    // last.
    EXPECT_EQ(m_tool->calls,
              (std::vector<DISPID>{Q::idAcquireLock, Q::idFindInstance, Q::idDeleteInstance,
                                   Q::idSaveODB, Q::idExitAutomation}));
    // A circuit's instance is searched by its name in parentheses together with the program number
    // taken from its item, here 3 from PC3.
    EXPECT_EQ(m_tool->arguments[Q::idFindInstance][0], "(K1_Belt)");
    EXPECT_EQ(m_tool->arguments[Q::idFindInstance][1], "3");
    EXPECT_EQ(PlaceOnDisk(belt), "0 0 0");
    EXPECT_EQ(HostStatus(belt), "Not Inserted");
    // The run must give the map's lock file back, or the next client would find the map taken.
    EXPECT_FALSE(platform::FileExists(m.m_szLockFileName));
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "Do you really want to initialize Circuit Aspect of object PUMP ?",
                           "Initialize performed successfully"}));
}

// Object delete: no question, no report, and the usage stays with the record that
// goes with the object.
TEST_F(InitializeTest, InDeletionModeTheChartChangesAndTheUsageAdministrationStays) {
    const LONG belt = PlaceBelt();
    EXPECT_EQ(Initialize(belt, "BELT", 2, "Circuit Aspect", "N1", 4), TRUE);
    EXPECT_TRUE(m_tool.Called(Q::idDeleteInstance));
    EXPECT_TRUE(m_tool.Called(Q::idSaveODB));
    // The row is still the one PlaceBelt wrote, although the instance has left the chart.
    EXPECT_EQ(PlaceOnDisk(belt), "N1 PC3 K1_Belt");
    EXPECT_EQ(HostStatus(belt), "");
    EXPECT_TRUE(Shown().empty());
}

// Generate DB runs it inside its own connection: no connection, no question.
TEST_F(InitializeTest, InsideGenerateDBItUsesTheCallersConnection) {
    const LONG belt = PlaceBelt();
    // Attached before the run, as a caller in mode 3 would have it.
    ASSERT_TRUE(m.m_IQDL.CreateDispatch("QDL32.ODB.4.4/0"));
    EXPECT_EQ(Initialize(belt, "BELT", 2, "Circuit Aspect", "N1", 3), TRUE);
    // Locking and ending belong to whoever opened the connection, so neither may appear here,
    // while the chart is still saved.
    EXPECT_FALSE(m_tool.Called(Q::idAcquireLock));
    EXPECT_FALSE(m_tool.Called(Q::idExitAutomation));
    EXPECT_TRUE(m_tool.Called(Q::idSaveODB));
    EXPECT_EQ(PlaceOnDisk(belt), "0 0 0");
    EXPECT_TRUE(Shown().empty());
    m.m_IQDL.ReleaseDispatch();
}

// Each row sets up one condition and states the result, the messages in order, the place left on
// disk and whether the tool was reached. TRUE does not mean that something was initialized: a No,
// a refused lock and a map held elsewhere return it too. Several conditions appear in both mode 2
// and mode 4, since deletion stays silent and leaves the record alone.
TEST_F(InitializeTest, EachWayToEndEarlyAndWhatItLeaves) {
    const struct {
        const char* row;
        int mode;
        std::string node;
        const char* view;
        // Runs after the reset at the top of the loop, so the answers it sets are still there when
        // the worker starts.
        std::function<void()> prepare;
        BOOL expected;
        std::vector<std::string> shown;
        const char* place; // of BELT on disk afterwards
        // Reached means at least one recorded call, so a refused lock counts as well.
        bool toolUsed;
    } rows[] = {
        {"the function chart view",
         2,
         "N1",
         "FUNCTION_CHART",
         nullptr,
         TRUE,
         {"#00060"},
         "N1 PC3 K1_Belt",
         false},
        {"a circuit inserted nowhere",
         2,
         "0",
         "NODE_FUNCTION_CHART",
         nullptr,
         TRUE,
         {},
         "N1 PC3 K1_Belt",
         false},
        {"the question answered No",
         2,
         "N1",
         "NODE_FUNCTION_CHART",
         [this] { m_boxes.Answer(IDNO); },
         TRUE,
         {"Do you really want to initialize Circuit Aspect of object PUMP ?"},
         "N1 PC3 K1_Belt",
         false},
        {"a node this project does not hold, deleting",
         4,
         "N9",
         "NODE_FUNCTION_CHART",
         nullptr,
         TRUE,
         {},
         "N1 PC3 K1_Belt",
         false},
        {"a node this project does not hold",
         2,
         "N9",
         "NODE_FUNCTION_CHART",
         nullptr,
         TRUE,
         {"Do you really want to initialize Circuit Aspect of object PUMP ?"},
         "0 0 0",
         false},
        {"a node without tool version, deleting",
         4,
         "N2",
         "NODE_FUNCTION_CHART",
         [this] { WriteVersion(NodeIni("N2"), nullptr); },
         TRUE,
         {},
         "N1 PC3 K1_Belt",
         false},
        {"a node without tool version",
         2,
         "N2",
         "NODE_FUNCTION_CHART",
         [this] { WriteVersion(NodeIni("N2"), nullptr); },
         FALSE,
         {"Do you really want to initialize Circuit Aspect of object PUMP ?", "#00189"},
         "N1 PC3 K1_Belt",
         false},
        {"the tool's lock refused",
         2,
         "N1",
         "NODE_FUNCTION_CHART",
         [this] { m_tool->answers[Q::idAcquireLock] = false; },
         TRUE,
         {"Do you really want to initialize Circuit Aspect of object PUMP ?", "#00020"},
         "N1 PC3 K1_Belt",
         true},
        {"the map kept by another client",
         2,
         "N1",
         "NODE_FUNCTION_CHART",
         [this] {
             // With the lock file already present, the run meets the map as if another client held
             // it.
             mapfile::CreateLockFile(m.m_szLockFileName);
             // Yes goes to the initialize question, No to the retry question that follows it.
             m_boxes.Answer({IDYES, IDNO}); // no retry
         },
         TRUE,
         {"Do you really want to initialize Circuit Aspect of object PUMP ?", "", "#00125"},
         "N1 PC3 K1_Belt",
         true},
        {"an instance the chart keeps, deleting",
         4,
         "N1",
         "NODE_FUNCTION_CHART",
         [this] { m_tool->answers[Q::idDeleteInstance] = false; },
         FALSE,
         {},
         "N1 PC3 K1_Belt",
         true},
        {"the chart not saved",
         2,
         "N1",
         "NODE_FUNCTION_CHART",
         [this] { m_tool->answers[Q::idSaveODB] = false; },
         FALSE,
         {"Do you really want to initialize Circuit Aspect of object PUMP ?", "#00067"},
         "N1 PC3 K1_Belt",
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // Writes the row again each time, because one case clears it to "0 0 0" and the next
        // expects it in place.
        const LONG belt = PlaceBelt();
        m_tool->answers.clear();
        m_tool->calls.clear();
        m_boxes.ForgetShown();
        if (row.prepare) {
            row.prepare();
        }
        // Item and instance are passed as fixed values and not looked up, so in the row with node
        // "0" they are still filled and the node alone has to end the run.
        EXPECT_EQ(m.VRNIInitialize(0, "P", m_root, belt, "BELT", 2, row.view, row.node, "PC3",
                                   "K1_Belt", "Circuit Aspect", row.mode, "PUMP"),
                  row.expected);
        std::vector<std::string> shown = Shown();
        // Blanked texts match the empty string in the expected list, which still checks that the
        // question came, and at which position.
        for (std::string& text : shown) { // the retry questions, by their place only
            if (text.find("Do you want to retry?") != std::string::npos) {
                text.clear();
            }
        }
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(PlaceOnDisk(belt), row.place);
        EXPECT_EQ(!m_tool->calls.empty(), row.toolUsed);
        // The answers are cleared for each row, so this key exists only where prepare refused the
        // lock. Without a lock there is no connection to end, and ExitAutomation is not expected.
        if (row.toolUsed && !m_tool->answers.count(Q::idAcquireLock)) {
            EXPECT_EQ(m_tool->calls.back(), Q::idExitAutomation) << "the connection is ended";
        }
        // Removes the lock file that the row with the other client created; left behind, it would
        // block the rows after it.
        platform::DeleteFile(m.m_szLockFileName);
    }
}

// An instance the chart does not hold is logged and the circuit still cleared.
TEST_F(InitializeTest, AnInstanceTheChartDoesNotHoldIsLoggedAndTheRunGoesOn) {
    // Switches on the log file that the checks below read.
    WriteText(m_environmentFolder + "/vrn.ini", "[SetVrnMessage]\nPrintLogfile=1\n");
    const LONG belt = PlaceBelt();
    m_tool->answers[Q::idFindInstance] = false;
    EXPECT_EQ(Initialize(belt, "BELT", 2, "Circuit Aspect", "N1"), TRUE);
    EXPECT_TRUE(m_tool.Called(Q::idSaveODB));
    EXPECT_EQ(PlaceOnDisk(belt), "0 0 0");
    const std::string log = ReadText(m_folder / "parqdl.log");
    // The log holds both results for BELT: -OK for the instance that was not deleted and +OK for
    // the cleared record. The run as a whole still counts as free of errors.
    for (const char* line :
         {"Project Name = P", "  Command = Initialize", "  Target Object Name = N1",
          "Target Aspect Type = Node Control Software\n\n", ">>> Initialize Circuit\n",
          "\nBELT        -OK, Instance Could not be Deleted",
          "Circuit Name = BELT , Instance_Name = K1_Belt         +OK",
          "<<< Initialize Circuit \n\n", "Initialize finished without errors \n"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
}

// A node: every circuit below it in the host, each by its own record.
TEST_F(InitializeTest, ANodeTakesOutEveryCircuitBelowIt) {
    const LONG node = HostAspect(m_nodeType, "A1.N1");
    const LONG belt = HostAspect(m_circuitType, "A1.N1.BELT");
    const LONG mixer = HostAspect(m_circuitType, "A1.N1.MIXER");
    // Lies below N2, so it must keep its place and get no status.
    const LONG other = HostAspect(m_circuitType, "A1.N2.PRESS");
    WriteMap({{NCS, 1, node, "N1", "0", "0", "0"},
              {CI, 2, belt, "BELT", "N1", "PC3", "K1_Belt"},
              {CI, 2, mixer, "MIXER", "N1", "PC1.2", "K2_Mix"},
              {CI, 2, other, "PRESS", "N2", "PC1", "K3_Press"}});
    EXPECT_EQ(Initialize(node, "N1", 1, "Node Aspect", "0"), TRUE);
    // The fake keeps the arguments of the latest call, so this is MIXER, the second circuit. Its
    // item PC1.2 gives program 1; the part after the dot is dropped.
    EXPECT_EQ(m_tool->arguments[Q::idFindInstance][0], "(K2_Mix)");
    EXPECT_EQ(m_tool->arguments[Q::idFindInstance][1], "1");
    EXPECT_EQ(PlaceOnDisk(belt), "0 0 0");
    EXPECT_EQ(PlaceOnDisk(mixer), "0 0 0");
    EXPECT_EQ(PlaceOnDisk(other), "N2 PC1 K3_Press");
    EXPECT_EQ(HostStatus(mixer), "Not Inserted");
    EXPECT_EQ(HostStatus(other), "");

    m.designations.erase(node); // the host cannot list them
    m_boxes.ForgetShown();
    EXPECT_EQ(Initialize(node, "N1", 1, "Node Aspect", "0"), FALSE);
    EXPECT_EQ(Shown().back(), "Cannot execute GetEobAspInstIDFromMap for NODE successfully");
}

TEST_F(InitializeTest, ADBSectionLosesTheInstancesOfItsElements) {
    WriteText(m_environmentFolder + "/vrn.ini", "[SetVrnMessage]\nPrintLogfile=1\n");
    const LONG section = HostAspect(m_dbsType, "A1.DB");
    const LONG first = HostAspect(m_dbeType, "A1.DB.E1");
    const LONG second = HostAspect(m_dbeType, "A1.DB.E2");
    // Longer than the 30 characters of the name that the log check below looks for.
    const std::string longName(40, 'X');
    WriteMap({{DBS, 2, section, "DB1", "N1", "0", "0"},
              {DBE, 3, first, "TE1", "N1", "0", longName},
              {DBE, 3, second, "TE2", "N1", "0", "K_E2"}});
    m_tool->answers[Q::idFindInstance] = true;
    EXPECT_EQ(Initialize(section, "DB1", 2, "DBS.Aspect", "N1"), TRUE);
    // Unlike a circuit, an element's instance is searched without parentheses and with program 0.
    EXPECT_EQ(m_tool->arguments[Q::idFindInstance][0], "K_E2");
    EXPECT_EQ(m_tool->arguments[Q::idFindInstance][1], "0");
    EXPECT_EQ(PlaceOnDisk(section), "0 0 0");
    EXPECT_EQ(PlaceOnDisk(second), "0 0 0") << "the elements' records are cleared too";
    EXPECT_EQ(HostStatus(first), "Not Inserted");
    EXPECT_EQ(HostStatus(second), "Not Inserted");
    EXPECT_EQ(HostStatus(section), "Not Inserted");
    const std::string log = ReadText(m_folder / "parqdl.log");
    EXPECT_NE(log.find(longName.substr(0, 30) + "      +OK"), std::string::npos) << log;
    EXPECT_NE(log.find(">>> Removing DB Type Circuit instances\n"), std::string::npos);

    // An instance the chart holds but cannot delete ends the run before anything is
    // cleared or saved.
    WriteMap({{DBS, 2, section, "DB1", "N1", "0", "0"}, {DBE, 3, first, "TE1", "N1", "0", "K_E1"}});
    // Finding still succeeds from the answer set above, so only the deletion fails. An instance
    // that is not found lets a run go on; one that is found but stays ends it.
    m_tool->answers[Q::idDeleteInstance] = false;
    // The first run saved the chart, and its recorded call would make the check for SaveODB fail.
    m_tool->calls.clear();
    m_boxes.ForgetShown();
    EXPECT_EQ(Initialize(section, "DB1", 2, "DBS.Aspect", "N1"), FALSE);
    EXPECT_EQ(Shown().back(), "#00069");
    EXPECT_FALSE(m_tool.Called(Q::idSaveODB));
    EXPECT_EQ(PlaceOnDisk(section), "N1 0 0");
    EXPECT_FALSE(platform::FileExists(m.m_szLockFileName));

    // A section without elements.
    const LONG empty = HostAspect(m_dbsType, "B7");
    WriteMap({{DBS, 2, empty, "DB2", "N1", "0", "0"}});
    m_boxes.ForgetShown();
    EXPECT_EQ(Initialize(empty, "DB2", 2, "DBS.Aspect", "N1"), FALSE);
    EXPECT_EQ(Shown().back(), "#00085");
}

// A selection of three is asked once and told once; No ends it at once.
TEST_F(InitializeTest, ASelectionIsAskedOnceAndToldOnce) {
    const LONG belt = PlaceBelt();
    // These two members carry the state of a selection from one call to the next, so both are
    // reset before a new selection starts.
    m.m_bMultiConfirmed = FALSE;
    m.m_nMultiDone = 0;
    // The same circuit stands in for three aspects. After the first pass its record is already
    // cleared, yet the later calls still return TRUE and are counted.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Initialize(belt, "BELT", 2, "Circuit Aspect", "N1", 2, 3), TRUE);
    }
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Do you really want to initialize selected aspects ?",
                                        "Initialize performed successfully"}));
    EXPECT_EQ(m.m_nMultiDone, 3);

    m.m_bMultiConfirmed = FALSE;
    m.m_nMultiDone = 0;
    m_boxes.Answer(IDNO);
    m_tool->calls.clear();
    EXPECT_EQ(Initialize(belt, "BELT", 2, "Circuit Aspect", "N1", 2, 3), TRUE);
    // One call answered with No raises the count from 0 straight to the full 3, so the selection
    // reads as finished.
    EXPECT_EQ(m.m_nMultiDone, 3) << "the export stops after this call";
    EXPECT_TRUE(m_tool->calls.empty());
}

} // namespace
