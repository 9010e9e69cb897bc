// CircuitInsertionTest.cpp - circuits and DB sections inserted into a node chart, by
// Locate Circuit and by a drop, against a fake function-chart tool and a real host
// database: instance names, program items and their numbering, copies that are
// neither recorded nor updated, the usage recorded in the map and the host, and the
// failures that end a run with every lock given back.
#include "charts/CircuitInsertion.h"
#include "charts/QdlAutomation.h"
#include "common/ProjectFiles.h"
#include "mapping/MapFileIO.h"
#include "mapping/MapFileLocks.h"
#include "platform/File.h"
#include "support/ChartHostFixture.h"
#include "support/TextFiles.h"
#include "tarnway/HostDatabase.h"
#include "tarnway/HostFixture.h"

#include <functional>
#include <map>

namespace {

using Q = QdlAutomation;

// A circuit of the host and the map: its customer name, aspect description and
// control designation.
struct HostCircuit {
    std::string name;
    std::string customer;
    std::string description;
    std::string designation;
};

class CircuitInsertionTest : public ChartHostFixture {
protected:
    CircuitInsertionTest() {
        std::filesystem::create_directories(m_root + "/P/nodes/pr_ci/cidata");
        m_node = CustomerAspect(m_nodeType, "N1", "", "node", "A1.N1");
        m_records.push_back(CMapParam::Unplaced(NCS, 1, 0, "Node Aspect"));
        m_records.push_back(CMapParam::Unplaced(CI, 2, 0, "Circuit Aspect"));
        m_records.push_back(CMapParam::Unplaced(NCS, 1, m_node, "N1"));
        m_tool->contextSymbols = {{"speed", "5"}, {"FINSTANCE", ""}};
    }
    ~CircuitInsertionTest() override { m.m_IQDL.ReleaseDispatch(); }

    // A host aspect with its customer identity and control designation.
    LONG CustomerAspect(TwLong type, const std::string& customer, const std::string& description,
                        const std::string& relRefDes, const std::string& designation) {
        const TwLong object = m_host.AddObject(m_project, {"EO" + designation, "", "", ""});
        m_host.AddCustomerId(object, {customer, "", "=", relRefDes});
        const TwLong id = m_host.AddAspect({type, object, "=", relRefDes, description});
        m_host.SetDesignation(id, "==", "DOT_SEP", designation);
        m.designations[id] = designation;
        return id;
    }
    // A circuit aspect with its record in the map and its generated code on disk.
    LONG Circuit(const HostCircuit& circuit) {
        const LONG id = CustomerAspect(m_circuitType, circuit.customer, circuit.description,
                                       circuit.name, circuit.designation);
        m_records.push_back(CMapParam::Unplaced(CI, 2, id, circuit.name));
        WriteText(m_root + "/P/nodes/pr_ci/cidata/" + circuit.name + ".cis", "code");
        return id;
    }
    void MarkInserted(LONG id) {
        for (auto& record : m_records) {
            if (record->m_lAspInstId == id) {
                record->m_strNodeName = "N1";
                record->m_strPCProgItem = "PC12";
                record->m_strInstanceName = "Old";
            }
        }
    }
    // The map as the records stand, read back into the mapping object.
    void WriteMap() { StoreMapRecords(m, m_records); }
    // The program item and sequence flag of every element created, and the values the
    // instance symbol was set to.
    std::vector<std::string> Created() {
        std::vector<std::string> created;
        for (const auto& args : m_tool->everyArguments[Q::idCreateElement]) {
            created.push_back(args[6] + (args[7] == "true" ? " seq" : ""));
        }
        return created;
    }
    std::vector<std::string> InstanceValues() {
        std::vector<std::string> values;
        for (const auto& args : m_tool->everyArguments[Q::idSetOneSymbolValue]) {
            if (args[1] == "FINSTANCE") {
                values.push_back(args[2]);
            }
        }
        return values;
    }

    // Direct insertion into the connected node chart.
    InsertionSettings Settings(InsertionCaller caller) const {
        InsertionSettings settings;
        settings.caller = caller;
        settings.project = "P";
        settings.root = m_root;
        settings.node = "N1";
        settings.eoName = "PLANT";
        return settings;
    }
    std::vector<InsertionResult> Insert(const InsertionSettings& settings, InsertionState& state,
                                        const std::vector<LONG>& ids) {
        if (!m.m_IQDL.IsAttached()) {
            EXPECT_TRUE(m.m_IQDL.CreateDispatch("QDL32.ODB.5.0/1"));
        }
        std::vector<InsertionResult> results;
        for (const LONG id : ids) {
            results.push_back(InsertCircuit(
                m, settings, state, id,
                settings.caller == InsertionCaller::drop ? std::string() : m.designations[id]));
        }
        return results;
    }

    // VRNILocateCircuit on an aspect, as the dispatcher calls it for one aspect (count 0)
    // or for one of a selection of `count`.
    BOOL Locate(LONG id, LONG typeNo, const std::string& name, int count = 0) {
        return m.VRNILocateCircuit(count, "P", m_root, id, name, typeNo, "NODE_FUNCTION_CHART", "0",
                                   "0", "0", "", typeNo == 1 ? "Node Aspect" : "Circuit Aspect",
                                   nullptr, "PLANT");
    }
    bool HoldsNoLock() const {
        return !platform::FileExists(m.m_szLockFileName) && !m.m_bHoldsMapLock &&
               !m.m_IQDL.IsAttached();
    }

    LONG m_node = 0;
    CMapList m_records;
};

using Result = InsertionResult;

TEST_F(CircuitInsertionTest, NamesItemsAndWhatACircuitLeavesBehind) {
    const struct {
        const char* row;
        HostCircuit circuit;
        std::string elementKind;
        std::string function; // the function designation; set: AbsRefDesInstanceName on
        std::vector<std::string> instanceValues;
        std::vector<std::string> created;
        std::string place; // in the map afterwards
        std::string status;
    } rows[] = {
        {"a circuit",
         {"PUMP", "K1", "Pump", "A1.N1.PC12"},
         "CI",
         "",
         {"(K1_Pump)"},
         {"PC12"},
         "N1 PC12 K1_Pump",
         "Inserted"},
        {"names in parentheses",
         {"PUMP", "(K1)", "(Pump)", "A1.N1.PC12"},
         "CI",
         "",
         {"(K1_Pump)"},
         {"PC12"},
         "N1 PC12 K1_Pump",
         "Inserted"},
        {"a DB section",
         {"DBPUMP", "K1", "Pump", "A1.N1.PC12"},
         "DBCI",
         "",
         {"K1_Pump"},
         {"0"},
         "N1 0 0",
         "Inserted"},
        {"a sequence",
         {"PUMP", "K1", "Pump", "A1.N1.PC3S"},
         "CI",
         "",
         {"(K1_Pump)"},
         {"PC3 seq"},
         "N1 PC3 K1_Pump",
         "Inserted"},
        {"a numbered sequence",
         {"PUMP", "K1", "Pump", "A1.N1.PC3S2"},
         "CI",
         "",
         {"(K1_Pump)"},
         {"PC3 seq"},
         "N1 PC3 K1_Pump",
         "Inserted"},
        {"a copy: placed only",
         {"PUMP", "K1", "Pump", "A1.N1.PC3C"},
         "CI",
         "",
         {" "},
         {"PC3"},
         "0 0 0",
         ""},
        {"named by designation",
         {"PUMP", "K1", "Pump", "A1.N1.PC12"},
         "CI",
         "=F1",
         {"(=F1_Pump)"},
         {"PC12"},
         "N1 PC12 =F1_Pump",
         "Inserted"},
        {"a blank designation",
         {"PUMP", "K1", "Pump", "A1.N1.PC12"},
         "CI",
         " ",
         {"(K1_Pump)"},
         {"PC12"},
         "N1 PC12 K1_Pump",
         "Inserted"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        m_tool->everyArguments.clear();
        m_tool->calls.clear();
        m_tool->elementKind = row.elementKind;
        m_records.resize(3);
        const LONG id = Circuit(row.circuit);
        WriteMap();
        InsertionSettings settings = Settings(InsertionCaller::locateCircuit);
        settings.absRefDesInstanceName = !row.function.empty();
        m.function[id] = row.function;
        InsertionState state;
        EXPECT_EQ(Insert(settings, state, {id}), std::vector<Result>{Result::inserted});
        EXPECT_EQ(InstanceValues(), row.instanceValues);
        EXPECT_EQ(Created(), row.created);
        EXPECT_EQ(m_tool.Called(Q::idSaveODB), row.status == "Inserted");
        EXPECT_EQ(PlaceOnDisk(id), row.place);
        EXPECT_EQ(HostStatus(id), row.status);
        EXPECT_EQ(state.ciCount, row.elementKind == "CI" ? 1 : 0);
        EXPECT_FALSE(m_tool.Called(Q::idExitAutomation)); // the run's connection stays
        EXPECT_TRUE(Shown(true).empty());
        EXPECT_FALSE(platform::FileExists(m.m_szLockFileName));
    }
}

// The circuits of a node: PC12, PC12.1, PC12.2 in turn, an inserted one counting too,
// all over one connection.
TEST_F(CircuitInsertionTest, ANodesCircuitsNumberOnAtOneProgramItem) {
    const LONG first = Circuit({"C1", "K1", "Pump", "A1.N1.X1.PC12"});
    const LONG inserted = Circuit({"C2", "K2", "Fan", "A1.N1.X2.PC12"});
    const LONG third = Circuit({"C3", "K3", "Belt", "A1.N1.X3.PC12"});
    const LONG fourth = Circuit({"C4", "K4", "Tank", "A1.N1.X4.PC12"});
    MarkInserted(inserted);
    WriteMap();
    EXPECT_EQ(Locate(m_node, 1, "N1"), TRUE);
    EXPECT_EQ(Created(), (std::vector<std::string>{"PC12", "PC12.2 seq", "PC12.3 seq"}));
    EXPECT_EQ(PlaceOnDisk(first), "N1 PC12 K1_Pump");
    EXPECT_EQ(PlaceOnDisk(inserted), "N1 PC12 Old");
    EXPECT_EQ(PlaceOnDisk(third), "N1 PC12.2 K3_Belt");
    EXPECT_EQ(PlaceOnDisk(fourth), "N1 PC12.3 K4_Tank");
    EXPECT_EQ(HostStatus(fourth), "Inserted");
    EXPECT_EQ(std::count(m_tool->calls.begin(), m_tool->calls.end(), Q::idAcquireLock), 1);
    EXPECT_EQ(std::count(m_tool->calls.begin(), m_tool->calls.end(), Q::idExitAutomation), 1);
    EXPECT_EQ(m_tool->calls.back(), Q::idExitAutomation);
    EXPECT_EQ(Shown(true),
              (std::vector<std::string>{
                  "Orvani - LPS: Do you really want to locate the circuit  for Node "
                  "Aspect of object PLANT ?",
                  "Orvani - LPS: Circuit with aspect description \"Fan\" and file name "
                  "\"C2\" of object \"K2\"  is already inserted.\nMake sure that the "
                  "objects you select for drag and drop each  contain only a not "
                  "inserted circuit.",
                  "Orvani - LPS: Locate Circuit performed successfully"}));
    EXPECT_TRUE(HoldsNoLock());
}

// Every failure ends the run with its message, the tool's connection ended and the
// map's lock given back.
TEST_F(CircuitInsertionTest, AFailureEndsTheRunAndGivesBackEveryLock) {
    const std::string cis = m_root + "\\P\\nodes\\pr_ci\\cidata\\";
    const struct {
        const char* row;
        std::function<void(const std::string& circuit)> prepare;
        std::string shown; // the last box
    } rows[] = {
        {"no generated code",
         [&](const std::string& circuit) {
             std::filesystem::remove(m_root + "/P/nodes/pr_ci/cidata/" + circuit + ".cis");
         },
         "Orvani - LPS: cis file " + cis + "C0.cis does not exist."},
        {"no instance symbol",
         [&](const std::string&) {
             m_tool->contextSymbols = {{"a", "5"}};
         },
         "Orvani - LPS: Circuit or DBSection with aspect description \"Pump\" and file name "
         "\"C1\" of object \"K1\" has no symbol 'finstance'.\n Press <Ctrl> key during drag and "
         "drop to insert it nevertheless."},
        {"the element refused",
         [&](const std::string&) {
             m_tool->answers[Q::idCreateElement] = false;
             m_tool->errorCode = 12;
         },
         "Orvani - LPS: Circuit with aspect description \"Pump\" and file name \"C2\" of "
         "object \"K1\" cannot be inserted.\nQDL Code: \"12\"\n "},
        {"the chart not saved", [&](const std::string&) { m_tool->answers[Q::idSaveODB] = false; },
         "#00067"},
        {"the map kept by another client",
         [&](const std::string&) {
             mapfile::CreateLockFile(m.m_szLockFileName);
             m_boxes.Answer({IDYES, IDNO}); // located, but no retry
         },
         "#00219"},
    };
    int number = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        m_records.resize(3);
        m_tool->answers.clear();
        m_tool->errorCode = 0;
        m_tool->calls.clear();
        m_tool->contextSymbols = {{"speed", "5"}, {"FINSTANCE", ""}};
        const std::string name = "C" + std::to_string(number++);
        const LONG id = Circuit({name, "K1", "Pump", "A1.N1.PC12"});
        WriteMap();
        row.prepare(name);
        m_boxes.ForgetShown();
        EXPECT_EQ(Locate(id, 2, name), FALSE);
        ASSERT_FALSE(Shown(true).empty());
        EXPECT_EQ(Shown(true).back(), row.shown);
        EXPECT_EQ(PlaceOnDisk(id), "0 0 0");
        EXPECT_EQ(HostStatus(id), "");
        EXPECT_EQ(m_tool->calls.back(), Q::idExitAutomation);
        EXPECT_FALSE(m.m_bHoldsMapLock);
        EXPECT_FALSE(m.m_IQDL.IsAttached());
        EXPECT_EQ(platform::FileExists(m.m_szLockFileName), row.shown == "#00219");
        std::filesystem::remove(m.m_szLockFileName);
    }
}

// A failing target ends a node's run: the targets before it stay placed, the next one
// is not tried.
TEST_F(CircuitInsertionTest, ATargetThatFailsEndsTheNodesRun) {
    const LONG first = Circuit({"C1", "K1", "Pump", "A1.N1.X1.PC12"});
    const LONG second = Circuit({"C2", "K2", "Fan", "A1.N1.X2.PC12"});
    const LONG third = Circuit({"C3", "K3", "Belt", "A1.N1.X3.PC12"});
    std::filesystem::remove(m_root + "/P/nodes/pr_ci/cidata/C2.cis");
    WriteMap();
    EXPECT_EQ(Locate(m_node, 1, "N1"), FALSE);
    EXPECT_EQ(Created(), std::vector<std::string>{"PC12"});
    EXPECT_EQ(m_tool->everyArguments[Q::idBuildSymbolContext].size(), 1u);
    EXPECT_EQ(PlaceOnDisk(first), "N1 PC12 K1_Pump");
    EXPECT_EQ(PlaceOnDisk(second), "0 0 0");
    EXPECT_EQ(PlaceOnDisk(third), "0 0 0");
    EXPECT_TRUE(HoldsNoLock());
}

// A drop numbers its circuits from the drop location's item, on a running count or,
// with the shift key, on from the item before; the control key places an unnamed copy
// that is saved only; an inserted circuit ends the drop.
TEST_F(CircuitInsertionTest, ADropsItemsCopiesAndRefusals) {
    const struct {
        const char* row;
        std::string location; // drop descriptor 1
        bool shift, control;
        bool firstInserted; // the first circuit is inserted already
        bool withInstanceSymbol;
        std::vector<Result> results;
        std::vector<std::string> created;
        std::vector<std::string> shown;
        std::string firstPlace;
    } rows[] = {
        {"plain",
         "PC2",
         false,
         false,
         false,
         true,
         {Result::inserted, Result::inserted, Result::inserted},
         {"PC2", "PC2.1 seq", "PC2.2 seq"},
         {},
         "N1 PC2 K1_Pump"},
        {"shift",
         "PC2.4",
         true,
         false,
         false,
         true,
         {Result::inserted, Result::inserted, Result::inserted},
         {"PC2.4 seq", "PC2.5 seq", "PC2.6 seq"},
         {},
         "N1 PC2.4 K1_Pump"},
        {"shift at an item without number",
         "PC7",
         true,
         false,
         false,
         true,
         {Result::inserted, Result::inserted, Result::inserted},
         {"PC7 seq", "PC7.1 seq", "PC7.2 seq"},
         {},
         "N1 PC7 K1_Pump"},
        {"control without instance symbol",
         "PC2",
         false,
         true,
         true,
         false,
         {Result::inserted, Result::inserted, Result::inserted},
         {"PC2", "PC2.1 seq", "PC2.2 seq"},
         {},
         "N1 PC12 Old"},
        {"an inserted circuit",
         "PC2",
         false,
         false,
         true,
         true,
         {Result::failed},
         {},
         {"Orvani - LPS: Circuit with aspect description \"Pump\" and file name \"D0\" of "
          "object \"K1\"  is already inserted.\nMake sure that the objects you select for "
          "drag and drop each  contain only a not inserted circuit."},
         "N1 PC12 Old"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        int number = 0;
        m_records.resize(3);
        m_tool->calls.clear();
        m_tool->everyArguments.clear();
        m_tool->contextSymbols = {{"speed", "5"}};
        if (row.withInstanceSymbol) {
            m_tool->contextSymbols.push_back({"finstance", ""});
        }
        std::vector<LONG> ids;
        for (const char* description : {"Pump", "Fan", "Belt"}) {
            // No generated code: a drop does not need it.
            const std::string name = "D" + std::to_string(number++);
            ids.push_back(Circuit({name, "K1", description, "A1.N1.X"}));
            std::filesystem::remove(m_root + "/P/nodes/pr_ci/cidata/" + name + ".cis");
        }
        if (row.firstInserted) {
            MarkInserted(ids[0]);
        }
        WriteMap();
        m_boxes.ForgetShown();
        InsertionSettings settings = Settings(InsertionCaller::drop);
        settings.dropProgItem = row.location;
        settings.shiftFlag = row.shift;
        settings.controlFlag = row.control;
        InsertionState state;
        std::vector<Result> results;
        for (const LONG id : ids) {
            results.push_back(Insert(settings, state, {id}).front());
            if (results.back() == Result::failed) {
                break;
            }
        }
        EXPECT_EQ(results, row.results);
        EXPECT_EQ(Created(), row.created);
        EXPECT_EQ(Shown(true), row.shown);
        EXPECT_EQ(PlaceOnDisk(ids[0]), row.firstPlace);
        EXPECT_EQ(HostStatus(ids[1]), row.control || row.results.size() < 2 ? "" : "Inserted");
        // Every placed element is saved, a copy as much as a recorded circuit.
        EXPECT_EQ(std::count(m_tool->calls.begin(), m_tool->calls.end(), Q::idSaveODB) > 0,
                  !row.created.empty());
        if (row.control) {
            EXPECT_TRUE(InstanceValues().empty());
        }
        EXPECT_FALSE(platform::FileExists(m.m_szLockFileName));
    }
}

// A drop's circuit that the map does not know ends the drop without a word; a map kept
// by another client is told in the drop's own words.
TEST_F(CircuitInsertionTest, ADropEndsQuietlyOrInItsOwnWords) {
    const LONG known = Circuit({"D1", "K1", "Pump", "A1.N1.X"});
    WriteMap();
    InsertionSettings settings = Settings(InsertionCaller::drop);
    settings.dropProgItem = "PC2";
    InsertionState state;
    EXPECT_EQ(Insert(settings, state, {known + 1000}), std::vector<Result>{Result::failed});
    EXPECT_TRUE(Shown(true).empty());
    mapfile::CreateLockFile(m.m_szLockFileName);
    m_boxes.Answer(IDNO); // no retry
    EXPECT_EQ(Insert(settings, state, {known}), std::vector<Result>{Result::failed});
    EXPECT_EQ(Shown(true).back(), "#00125");
    EXPECT_EQ(PlaceOnDisk(known), "0 0 0");
    EXPECT_TRUE(platform::FileExists(m.m_szLockFileName)); // the other client's
}

// A selection is asked once and summed up once, after its last aspect; No to the
// question ends the series before anything is placed.
TEST_F(CircuitInsertionTest, ASelectionIsAskedOnceAndSummedUpOnce) {
    const LONG first = Circuit({"C1", "K1", "Pump", "A1.N1.X1.PC12"});
    const LONG second = Circuit({"C2", "K2", "Fan", "A1.N1.X2.PC3"});
    WriteMap();
    EXPECT_EQ(Locate(first, 2, "C1", 2), TRUE);
    EXPECT_EQ(Locate(second, 2, "C2", 2), TRUE);
    EXPECT_EQ(m.m_nMultiDone, 2);
    EXPECT_EQ(Created(), (std::vector<std::string>{"PC12", "PC3"}));
    EXPECT_EQ(Shown(true),
              (std::vector<std::string>{
                  "Orvani - LPS: Do you really want to locate the circuit  for selected "
                  "aspects? \nPlease switch on log-file parqdl.log in TESSARENV directory.",
                  "Orvani - LPS: Locate Circuit performed successfully"}));

    m.m_bMultiConfirmed = FALSE;
    m.m_nMultiDone = 0;
    m_boxes.ForgetShown();
    m_tool->calls.clear();
    m_boxes.Answer(IDNO);
    EXPECT_EQ(Locate(first, 2, "C1", 2), TRUE);
    EXPECT_EQ(m.m_nMultiDone, 2); // the export stops
    EXPECT_TRUE(m_tool->calls.empty());
    EXPECT_EQ(Shown(true).size(), 1u);
}

// A selection of nodes places the circuits of every node: a node's own circuits do
// not end the host's series of selected aspects.
TEST_F(CircuitInsertionTest, ASelectionOfNodesPlacesEveryNodesCircuits) {
    WriteVersion(NodeIni("N2"), "5.0/1");
    WriteOdb(m_root + "/P/nodes/N2/N2.ODB");
    const LONG node2 = CustomerAspect(m_nodeType, "N2", "", "node2", "A1.N2");
    m_records.push_back(CMapParam::Unplaced(NCS, 1, node2, "N2"));
    const LONG first = Circuit({"C1", "K1", "Pump", "A1.N1.X1.PC12"});
    const LONG second = Circuit({"C2", "K2", "Fan", "A1.N1.X2.PC12"});
    const LONG third = Circuit({"C3", "K3", "Belt", "A1.N2.X3.PC5"});
    WriteMap();
    EXPECT_EQ(Locate(m_node, 1, "N1", 2), TRUE);
    EXPECT_EQ(m.m_nMultiDone, 1); // the export goes on to the second node
    EXPECT_EQ(Locate(node2, 1, "N2", 2), TRUE);
    EXPECT_EQ(m.m_nMultiDone, 2);
    EXPECT_EQ(PlaceOnDisk(first), "N1 PC12 K1_Pump");
    EXPECT_EQ(PlaceOnDisk(second), "N1 PC12.1 K2_Fan");
    EXPECT_EQ(PlaceOnDisk(third), "N2 PC5 K3_Belt");
    const std::vector<std::string> shown = Shown(true);
    EXPECT_EQ(std::count(shown.begin(), shown.end(),
                         "Orvani - LPS: Locate Circuit performed successfully"),
              1);
    EXPECT_EQ(shown.back(), "Orvani - LPS: Locate Circuit performed successfully");
    EXPECT_TRUE(HoldsNoLock());
}

// What the update of a placed circuit could not do is counted and offered in the log at
// the end; the editor shows the log once it is closed.
TEST_F(CircuitInsertionTest, ProblemsOfTheUpdateAreOfferedInTheLog) {
    const LONG id = Circuit({"C1", "K1", "Pump", "A1.N1.PC12"});
    WriteMap();
    m_tool->answers[Q::idStoreTC] = false;
    m_boxes.Answer({IDYES, IDYES, IDYES}); // locate; go on after the failure; show the log
    EXPECT_EQ(Locate(id, 2, "C1"), TRUE);
    EXPECT_EQ(PlaceOnDisk(id), "N1 PC12 K1_Pump");
    ASSERT_FALSE(Shown(true).empty());
    EXPECT_EQ(Shown(true).back(), "#00080");
    ASSERT_FALSE(m_admin->calls.empty());
    EXPECT_EQ(m_admin->calls.back().arguments.at(0), m_folder.Path() + "\\parqdl.log");
    EXPECT_TRUE(HoldsNoLock());
}

} // namespace
