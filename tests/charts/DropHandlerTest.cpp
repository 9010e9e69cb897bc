// The drop handler on a node chart: which drags it takes (key states, circuits placed
// already, blocks that lie about themselves), the question to the window under the
// cursor, the node a window shows, and the drops that end before anything is placed.
#include "charts/DropHandler.h"
#include "charts/DropNodeWindow.h"
#include "charts/QdlAutomation.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "mapping/MapFileIO.h"
#include "mapping/MapFileLocks.h"
#include "platform/DataObject.h"
#include "support/ChartHostFixture.h"
#include "support/TransferInfoBlocks.h"
#include "tarnway/HostDatabase.h"
#include "tarnway/HostFixture.h"

#include <limits>

namespace {

using Q = QdlAutomation;
using platform::DragEnd;
using platform::DragOverWindow;

// Type id given to the map's circuit records in these tests. The host assigns its own id,
// m_circuitType; a record and its host aspect share the instance id.
enum : LONG { CI = 103 };

// The data object offers a single format, the one the handler is expected to look for. The bytes
// go in as they are, so a test can pass a block that contradicts itself.
COleDataObject Offering(const std::vector<std::uint8_t>& block) {
    COleDataObject data;
    data.SetGlobalData(platform::RegisterClipboardFormatName("KPL_TRANSFER_INFO"), block);
    return data;
}

class DropHandlerTest : public ChartSessionFixture {
protected:
    DropHandlerTest() : m_hostFile(".db"), m_host(tarnway::HostDatabase::Create(m_hostFile.str())) {
        m_mapping.m_dwLockRaceWait = 0;
        m_mapping.m_dwRetryPause = 0;
        m_project = m_host.AddProject("P1");
        m_host.AddUser("alice", "s3cret");
        m_structureType = m_host.AddAspectType("EOORV", "STRUCTURE", "Structure", "Structure");
        m_circuitType = m_host.AddAspectType("EOVRN", "CIRCUIT", "Circuit", "Circuit");
        EXPECT_TRUE(m_mapping.m_Host.Connect(m_hostFile.str().c_str(), "P1", "alice", "s3cret",
                                             "EOVRN", "EOVRN"));
        std::filesystem::create_directories(m_root + "/P");
        m_mapping.m_szFileName = ProjectFilePath(m_root, "P", ProjectFile::map);
        m_mapping.m_szLockFileName = ProjectFilePath(m_root, "P", ProjectFile::lock);
        m_mapping.m_strDropProjectRoot = m_root;
        // The window must exist before Register, which ties the handler to m_chart. A test that
        // opens another chart has to make and register a new handler, as
        // DropsThatEndBeforeAnythingIsPlaced does.
        OpenChart("Quendal - Node: P/N1");
        m_mapping.m_pDropHandler = std::make_unique<DropHandler>(&m_mapping);
        EXPECT_TRUE(m_mapping.m_pDropHandler->Register(m_chart));
    }
    ~DropHandlerTest() override { m_mapping.m_Host.Disconnect(); }

    // A chart window that takes drops, as the tool's node chart window does.
    void OpenChart(const std::string& title, const std::string& className = "") {
        m_chart = platform::OpenTopLevelWindow(
            title, {className, [](UINT message, std::uintptr_t, std::intptr_t) {
                        // The answer 1 to this one message is what makes the window accept a drop;
                        // other messages get 0. The "Editor" window of the cursor test is opened
                        // without such a reply and takes none.
                        return message == platform::kUserMessageBase + 5 ? 1 : 0;
                    }});
        m_windows.push_back(m_chart);
    }

    // A host object with a structure aspect and a circuit aspect recorded in the map
    // as circuit `name`, placed in `node` ("0": not placed); its structure aspect id.
    LONG DraggableCircuit(const std::string& name, const std::string& node = "0") {
        // The drag carries the id of the structure aspect, but the map knows the circuit aspect;
        // the shared host object is the link between them. Its name has the prefix EO, so a
        // handler that reports PUMP has the name from the record, not from the object EOPUMP.
        const TwLong object = m_host.AddObject(m_project, {"EO" + name, "", "", ""});
        const TwLong structure = m_host.AddAspect({m_structureType, object, "", "", ""});
        const TwLong circuit = m_host.AddAspect({m_circuitType, object, "", "", ""});
        auto record = CMapParam::Unplaced(CI, 2, circuit, name);
        record->m_strNodeName = node;
        // Node, place and instance name are set together: VALVE in N1 gets PC1 and K1_VALVE, while
        // an unplaced circuit has "0" in all three.
        record->m_strPCProgItem = node == "0" ? "0" : "PC1";
        record->m_strInstanceName = node == "0" ? "0" : "K1_" + name;
        m_records.push_back(std::move(record));
        return structure;
    }
    // DraggableCircuit only collects records in m_records. They reach the mapping here, so call
    // this after the last circuit is added and before the drag.
    void StoreMap() { StoreMapRecords(m_mapping, m_records); }
    static std::vector<std::uint8_t> BlockOf(std::vector<LONG> structureIds) {
        TransferInfoBlock block;
        for (const LONG id : structureIds) {
            block.items.push_back(DraggedObject(id));
        }
        return block.Bytes();
    }
    DropHandler& Handler() { return *m_mapping.m_pDropHandler; }

    testhost::TempPath m_hostFile;
    tarnway::HostDatabase m_host;
    TwLong m_project = 0, m_structureType = 0, m_circuitType = 0;
    std::vector<std::unique_ptr<CMapParam>> m_records;
    HWND m_chart = nullptr;
};

TEST_F(DropHandlerTest, KeyStatesSetTheFlagsAndAPlacedCircuitNeedsTheControlKey) {
    const LONG free = DraggableCircuit("PUMP");
    const LONG placed = DraggableCircuit("VALVE", "N1");
    StoreMap();
    // Not a plain test of bits: 4 and 5 give shift, 8 and 9 control, and 13 gives both, but 12
    // gives neither although it is 4 + 8. States 0, 1, 2 and 16 give neither flag.
    const struct {
        DWORD keyState;
        bool shift, control;
    } states[] = {{0, false, false}, {1, false, false}, {4, true, false}, {5, true, false},
                  {8, false, true},  {9, false, true},  {13, true, true}, {12, false, false},
                  {2, false, false}, {16, false, false}};
    for (const auto& state : states) {
        for (const LONG dragged : {free, placed}) {
            SCOPED_TRACE("key state " + std::to_string(state.keyState) +
                         (dragged == placed ? ", placed" : ", free"));
            COleDataObject data = Offering(BlockOf({dragged}));
            const auto outcome =
                DragOverWindow(m_chart, data, state.keyState, {150, 20}, DragEnd::leave);
            EXPECT_TRUE(outcome.targetFound);
            // Entering reports no effect even for a free circuit; the decision shows in
            // overEffect, when the cursor moves over the window.
            EXPECT_EQ(outcome.enterEffect, platform::kDropEffectNone);
            EXPECT_EQ(Handler().ShiftFlag(), state.shift);
            EXPECT_EQ(Handler().ControlFlag(), state.control);
            EXPECT_EQ(Handler().CircuitName(), dragged == placed ? "VALVE" : "PUMP");
            // For the placed VALVE, key state 9 is taken and 5 refused, and 12 is refused as well
            // because it sets no control flag. The free PUMP is taken in all ten states.
            const bool takes = dragged == free || state.control;
            EXPECT_EQ(outcome.overEffect,
                      takes ? platform::kDropEffectCopy : platform::kDropEffectNone);
            EXPECT_FALSE(Handler().Acceptable()); // the drag left
        }
    }
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(DropHandlerTest, ADragThatCannotBeReadIsNotTakenAndNothingIsSaid) {
    const LONG pump = DraggableCircuit("PUMP");
    StoreMap();
    // The block holds one item whatever count says, so a count of 2 already claims more than there
    // is.
    const auto withCount = [&](std::int64_t count) {
        TransferInfoBlock block;
        block.items = {DraggedObject(pump)};
        block.count = count;
        return block.Bytes();
    };
    std::vector<std::uint8_t> cut = BlockOf({pump, pump});
    cut.resize(cut.size() - 1);
    TransferInfoBlock unterminated;
    unterminated.items = {DraggedObject(pump)};
    unterminated.items[0].texts[1] = std::string(40, 'x');
    TransferInfoBlock unknownObject;
    unknownObject.items = {DraggedObject(99999)};
    // This object can be found in the host but has a structure aspect only, unlike 99999, which
    // the host does not know at all.
    const LONG withoutCircuit = m_host.AddAspect(
        {m_structureType, m_host.AddObject(m_project, {"EOBARE", "", "", ""}), "", "", ""});

    const struct {
        const char* name;
        std::vector<std::uint8_t> block;
    } rows[] = {
        {"count 0", withCount(0)},
        {"negative count", withCount(-1)},
        {"huge count", withCount(std::numeric_limits<std::int32_t>::max())},
        {"count above the items", withCount(2)},
        {"cut short", cut},
        {"header only", std::vector<std::uint8_t>(12, 0)},
        {"empty block", {}},
        {"text without its zero", unterminated.Bytes()},
        {"object the host does not know", unknownObject.Bytes()},
        {"object without a circuit", BlockOf({withoutCircuit})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        COleDataObject data = Offering(row.block);
        // Key state 8 sets the control flag, so a refusal cannot come from the rule for placed
        // circuits. The drag ends with a drop, yet none is carried out, since the last effect was
        // none.
        const auto outcome = DragOverWindow(m_chart, data, 8, {150, 20}, DragEnd::drop);
        EXPECT_EQ(outcome.overEffect, platform::kDropEffectNone);
        EXPECT_FALSE(outcome.dropped);
    }
    COleDataObject nothingOffered;
    EXPECT_EQ(DragOverWindow(m_chart, nothingOffered, 0, {1, 1}, DragEnd::drop).overEffect,
              platform::kDropEffectNone);
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_TRUE(m_tool->calls.empty());
}

TEST_F(DropHandlerTest, OnlyTheWindowUnderTheCursorDecidesWhetherItTakesTheDrop) {
    const LONG pump = DraggableCircuit("PUMP");
    StoreMap();
    ASSERT_TRUE(platform::PlaceTopLevelWindow(m_chart, {100, 50, 800, 600}));
    // A window of another program covers the right half of the chart.
    const HWND other = platform::OpenTopLevelWindow("Editor");
    m_windows.push_back(other);
    // Both rectangles are left, top, width and height: the chart spans x 100 to 899, and this
    // window begins at 500 and was opened later, so it lies on top.
    ASSERT_TRUE(platform::PlaceTopLevelWindow(other, {500, 0, 1000, 1000}));

    // Client x plus 100 is the screen x. 399 gives 499, the last column where the chart is
    // uncovered, and -101 gives -1, left of both windows.
    const struct {
        platform::Point client;
        DWORD effect;
    } rows[] = {{{10, 10}, platform::kDropEffectCopy},
                {{399, 10}, platform::kDropEffectCopy},
                {{400, 10}, platform::kDropEffectNone},   // screen x 500: the other window
                {{-101, 10}, platform::kDropEffectNone}}; // off every window
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.client.x));
        COleDataObject data = Offering(BlockOf({pump}));
        EXPECT_EQ(DragOverWindow(m_chart, data, 0, row.client, DragEnd::leave).overEffect,
                  row.effect);
    }
}

TEST_F(DropHandlerTest, ANodeIsFoundFromTheWindowClassOrTheTitle) {
    // A class name with a node chart path decides alone, and its project is the folder above
    // nodes: c:\r\P\nodes\N2\N2 gives P and N2, and .INI is appended to the path. Commas and
    // points may stand for the separators. A node chart class without a path yields no node even
    // under a valid title. The other class names here leave it to the title, whose text after
    // "Node: " must be one project and one node.
    const struct {
        const char* className;
        const char* title;
        const char* project; // null: no node
        const char* node;
        std::string iniFile;
    } rows[] = {
        {"", "Quendal - Node: P/N1", "P", "N1", m_root + "\\P\\nodes\\N1\\N1.INI"},
        {"Afx:400000", "Quendal - Node: PROJ/NODE 7", "PROJ", "NODE 7",
         m_root + "\\PROJ\\nodes\\NODE 7\\NODE 7.INI"},
        {"QDL NodeChart c:\\r\\P\\nodes\\N2\\N2", "anything", "P", "N2",
         "c:\\r\\P\\nodes\\N2\\N2.INI"},
        {"QDL,,NodeChart..c:\\r\\Q\\nodes\\N3\\N3", "", "Q", "N3", "c:\\r\\Q\\nodes\\N3\\N3.INI"},
        {"QDL NodeChart", "Quendal - Node: P/N1", nullptr, nullptr, ""},
        {"", "Quendal - Circuit: P/C1", nullptr, nullptr, ""},
        {"", "Quendal - Node: PN1", nullptr, nullptr, ""},
        {"", "Quendal - Node: /N1", nullptr, nullptr, ""},
        {"", "Quendal - Node: P/", nullptr, nullptr, ""},
        {"", "Quendal - Node: P/..", nullptr, nullptr, ""},
        {"", "Quendal - Node: P/a/b", nullptr, nullptr, ""},
        {"", "Quendal - Node: ..\\x/N1", nullptr, nullptr, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.className) + " | " + row.title);
        // m_root matters for the title only, which has no path of its own. Project and node become
        // folder names under it, which is why empty parts, .. and a second separator are refused.
        const auto node = DropNodeOfWindow(row.className, row.title, m_root);
        ASSERT_EQ(node.has_value(), row.project != nullptr);
        if (node) {
            EXPECT_EQ(node->project, row.project);
            EXPECT_EQ(node->node, row.node);
            EXPECT_EQ(node->files.iniFile, row.iniFile);
        }
    }
}

// Drops that end before a circuit is placed: what they show, what they answer, and
// whether the tool's connection was ended.
TEST_F(DropHandlerTest, DropsThatEndBeforeAnythingIsPlaced) {
    const LONG pump = DraggableCircuit("PUMP");
    StoreMap();
    // N1 has both a version and a chart file, so its rows fail only through what arrange does. N2
    // gets an INI file without a version.
    WriteVersion(NodeIni("N1"), "4.6/0");
    WriteOdb(m_root + "/P/nodes/N1/N1.ODB");
    WriteVersion(NodeIni("N2"), nullptr);
    m_tool->dropDescriptors = {"PC2", m_root, "P", "N1", "150,20"};

    struct Row {
        const char* name;
        std::function<void()> arrange;
        const char* title;
        BOOL result;
        std::vector<std::string> texts;
        bool disconnected;
    };
    // The first four rows end with nothing to give back, so idExitAutomation is not called; the
    // last three fail after the tool's lock was acquired and must end the connection. A locked
    // tool answers TRUE, although nothing was placed.
    const Row rows[] = {
        {"not a node chart",
         [] {},
         "Quendal - Circuit: P/C1",
         FALSE,
         {GLoadString(IDM_NO_QDL_VERSION)},
         false},
        {"node without version",
         [] {},
         "Quendal - Node: P/N2",
         FALSE,
         {GLoadString(IDM_NO_QDL_VERSION)},
         false},
        {"node whose chart cannot be bound",
         [this] { m_tool->bindable = false; },
         "Quendal - Node: P/N1",
         FALSE,
         {"Failed to access ODB"},
         false},
        {"tool locked",
         [this] { m_tool->answers[Q::idAcquireLock] = false; },
         "Quendal - Node: P/N1",
         TRUE,
         {GLoadString(IDM_QDL_LOCKED)},
         false},
        {"no virtual connections",
         [this] { m_tool->answers[Q::idVirtualConnectionsInNM] = false; },
         "Quendal - Node: P/N1",
         FALSE,
         {GLoadString(IDM_NODE_MODE_VIRTUAL_CONNECTIONS_FAILED)},
         true},
        {"PCDB connections not kept",
         [this] { m_tool->answers[Q::idKeepPCDBConnAsVirtConn] = false; },
         "Quendal - Node: P/N1",
         FALSE,
         {GLoadString(IDM_PCDB_VIRTUAL_CONNECTIONS_FAILED)},
         true},
        {"drop location unknown",
         [this] { m_tool->answers[Q::idEvaluateDropLocation] = false; },
         "Quendal - Node: P/N1",
         FALSE,
         {GLoadString(IDM_DROP_LOCATION_UNKNOWN)},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // arrange changes the shared fake tool, so each row starts by undoing what the row before
        // it set.
        m_tool->answers.clear();
        m_tool->calls.clear();
        m_tool->bindable = true;
        row.arrange();
        m_mapping.m_pDropHandler.reset();
        OpenChart(row.title);
        m_mapping.m_pDropHandler = std::make_unique<DropHandler>(&m_mapping);
        ASSERT_TRUE(m_mapping.m_pDropHandler->Register(m_chart));
        COleDataObject data = Offering(BlockOf({pump}));
        platform::DragOutcome outcome;
        const auto run = Run([&] {
            outcome = DragOverWindow(m_chart, data, 0, {150, 20}, DragEnd::drop);
            return outcome.dropResult;
        });
        // dropped says that the handler took the drop, not that it worked: it holds in the rows
        // that answer FALSE too.
        EXPECT_TRUE(outcome.dropped);
        EXPECT_EQ(run, (Outcome{row.result, row.texts}));
        EXPECT_EQ(m_tool.Called(Q::idExitAutomation), row.disconnected);
        EXPECT_FALSE(m_tool.Called(Q::idCreateElement));
    }
    // The point was handed to the tool on the screen.
    EXPECT_EQ(m_tool->arguments[Q::idEvaluateDropLocation],
              (std::vector<std::string>{"150", "20"}));
}

TEST_F(DropHandlerTest, AHandlerWithoutItsSessionSaysSoAndTakesNothing) {
    const LONG pump = DraggableCircuit("PUMP");
    StoreMap();
    // The fixture's handler must give up the chart first; then one with no mapping registers in
    // its place.
    m_mapping.m_pDropHandler.reset();
    DropHandler orphan(nullptr);
    ASSERT_TRUE(orphan.Register(m_chart));
    COleDataObject data = Offering(BlockOf({pump}));
    const auto outcome = DragOverWindow(m_chart, data, 0, {1, 1}, DragEnd::drop);
    EXPECT_EQ(outcome.overEffect, platform::kDropEffectNone);
    EXPECT_FALSE(outcome.dropped);
    // One message for the whole drag, though it enters, moves over and ends on the window.
    EXPECT_EQ(NumberedIds(), std::vector<unsigned>{IDM_DROP_HANDLER_WITHOUT_MAPPING});
}

} // namespace
