// The Open worker: every view of every type through the Varnel server, the views
// that do not exist, a node's chart with the drop handler on it, and a circuit's
// instance opened in the chart of its node.
#include "support/ChartSessionFixture.h"

#include "charts/DropHandler.h"
#include "charts/QdlAutomation.h"
#include "common/ResourceIds.h"

namespace {

using Q = QdlAutomation;

class OpenViewsTest : public ChartSessionFixture {
protected:
    BOOL Open(LONG typeNo, const std::string& view, const std::string& name = "x",
              const std::string& node = "0", const std::string& progItem = "0",
              const std::string& instance = "0") {
        return m_mapping.VRNIOpen("P", m_root, 7, name, typeNo, view, node, progItem, instance,
                                  "Circuit Aspect");
    }
    std::vector<DISPID> AdminCalls() const {
        std::vector<DISPID> ids;
        for (const auto& call : m_admin->calls) {
            ids.push_back(call.id);
        }
        return ids;
    }
};

TEST_F(OpenViewsTest, EachViewIsOpenedByItsVarnelMethod) {
    WriteVersion(TypeCircuitIni("T1"), "4.6/0");
    const struct {
        LONG typeNo;
        const char* view;
        const char* name;
        DISPID method;
        std::vector<std::string> arguments; // after project and root
        unsigned failure;                   // 0: none
    } cases[] = {
        {0, "SUMMARY_FORM", "P", 53, {}, 0},
        {0, "NOTES_TEXT", "P", 54, {}, 0},
        {1, "SUMMARY_FORM", "N1", 40, {"N1", "1"}, IDM_SUMMARY_FORM_NOT_OPENED},
        {1, "SOURCE_TEXT", "N1", 44, {"N1", "1"}, IDM_SOURCE_TEXT_NOT_OPENED},
        {1, "NODE_STRUCTURE_FUNCTION_CHART", "N1", 45, {"N1"}, 0},
        {1, "ONLINE", "N1", 46, {"N1"}, 0},
        {1, "COMMUNICATION_CONFIGURATION", "N1", 49, {}, 0},
        {2, "SUMMARY_FORM", "C1", 40, {"C1", "2"}, IDM_SUMMARY_FORM_NOT_OPENED},
        {2, "SOURCE_TEXT", "C1", 44, {"C1", "2"}, IDM_SOURCE_TEXT_NOT_OPENED},
        {2, "FUNCTION_CHART", "C1", 38, {"C1", "2"}, IDM_FUNCTION_CHART_NOT_OPENED},
        {3, "SUMMARY_FORM", "T1", 40, {"T1", "3"}, IDM_SUMMARY_FORM_NOT_OPENED},
        {3, "SOURCE_TEXT", "T1", 44, {"T1", "3"}, IDM_SOURCE_TEXT_NOT_OPENED},
        {3, "FUNCTION_CHART", "T1", 38, {"T1", "3"}, IDM_FUNCTION_CHART_NOT_OPENED},
    };
    for (const auto& c : cases) {
        for (const bool done : {true, false}) {
            SCOPED_TRACE(std::to_string(c.typeNo) + " " + c.view + (done ? " done" : " failed"));
            m_admin->calls.clear();
            m_admin->answers[c.method] = done;
            const bool message = !done && c.failure != 0;
            EXPECT_EQ(Run([&] { return Open(c.typeNo, c.view, c.name); }),
                      Expected(done ? TRUE : FALSE, message ? GLoadString(c.failure) : ""));
            ASSERT_EQ(AdminCalls(), std::vector<DISPID>{c.method});
            std::vector<std::string> arguments{"P", m_root};
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            EXPECT_EQ(m_admin->calls[0].arguments, arguments);
        }
    }
    EXPECT_TRUE(m_tool->calls.empty());
}

TEST_F(OpenViewsTest, ViewsThatDoNotExistAndTypeCircuitsElsewhere) {
    const ViewCase cases[] = {
        {1, "FUNCTION_CHART", FALSE, "View name  \"FUNCTION_CHART\" could not be found."},
        {2, "NODE_STRUCTURE_FUNCTION_CHART", FALSE,
         "View name  \"NODE_STRUCTURE_FUNCTION_CHART\" could not be found."},
        {0, "DOCUMENTS", FALSE, "View name  \"DOCUMENTS\" could not be found."},
        {2, "summary_form", FALSE, "View name  \"summary_form\" could not be found."},
        {5, "SUMMARY_FORM", FALSE, "VRN aspect type is not valid ( VRNNR= \"5\" )."},
        {-1, "SUMMARY_FORM", FALSE, "VRN aspect type is not valid ( VRNNR= \"-1\" )."},
        // A type circuit without its ini file here belongs to a library project.
        {3, "SUMMARY_FORM", TRUE, GFormatMessage(IDM_TYPE_CIRCUIT_ONLY_REFERENCED, "x")},
        {3, "NO_SUCH_VIEW", TRUE, GFormatMessage(IDM_TYPE_CIRCUIT_ONLY_REFERENCED, "x")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.typeNo) + " " + c.view);
        EXPECT_EQ(Run([&] { return Open(c.typeNo, c.view); }), Expected(c.expected, c.text));
    }
    EXPECT_TRUE(m_admin->calls.empty());
}

TEST_F(OpenViewsTest, NodeChartCarriesTheDropHandlerUntilTheSessionEnds) {
    WriteVersion(NodeIni("N1"), "4.6/0");
    OpenWindow("Quendal - Node: P/N1");
    const HWND chart = m_windows.back();

    EXPECT_TRUE(Open(1, "NODE_FUNCTION_CHART", "N1"));
    EXPECT_EQ(m_admin->calls[0].arguments, (std::vector<std::string>{"P", m_root, "N1", "1"}));
    EXPECT_TRUE(m_mapping.m_bDropRegistered);
    ASSERT_NE(m_mapping.m_pDropHandler, nullptr);
    EXPECT_EQ(platform::WindowDropTarget(chart), m_mapping.m_pDropHandler.get());
    EXPECT_EQ(m_mapping.m_pDropHandler->Mapping(), &m_mapping);
    EXPECT_EQ(m_mapping.m_strDropProgId, "QDL32.ODB.4.6/0");
    EXPECT_EQ(m_mapping.m_strDropProjectRoot, m_root);
    EXPECT_TRUE(m_boxes.Shown().empty());

    // A second opening puts a new handler on the chart in place of the first, which
    // would otherwise hold the window against it.
    EXPECT_TRUE(Open(1, "NODE_FUNCTION_CHART", "N1"));
    ASSERT_NE(m_mapping.m_pDropHandler, nullptr);
    EXPECT_EQ(platform::WindowDropTarget(chart), m_mapping.m_pDropHandler.get());
    EXPECT_TRUE(m_boxes.Shown().empty());

    EXPECT_TRUE(m_mapping.VRNIExit());
    EXPECT_EQ(platform::WindowDropTarget(chart), nullptr);
    EXPECT_FALSE(m_mapping.m_bDropRegistered);
    EXPECT_TRUE(m_tool->calls.empty()); // the tool itself is not asked
}

TEST_F(OpenViewsTest, NodeChartFailures) {
    // The Varnel tool cannot open the chart: its result, no message.
    m_admin->answers[38] = false;
    EXPECT_FALSE(Open(1, "NODE_FUNCTION_CHART", "N1"));
    EXPECT_TRUE(m_boxes.Shown().empty());
    m_admin->answers[38] = true;

    // No tool version for the node.
    WriteVersion(NodeIni("N1"), nullptr);
    EXPECT_FALSE(Open(1, "NODE_FUNCTION_CHART", "N1"));
    EXPECT_EQ(NumberedIds(), std::vector<unsigned>{IDM_NO_QDL_VERSION});

    // No chart window of a node to put the handler on.
    WriteVersion(NodeIni("N1"), "4.6/0");
    OpenWindow("Quendal - Circuit: P/C1");
    EXPECT_FALSE(Open(1, "NODE_FUNCTION_CHART", "N1"));
    EXPECT_EQ(NumberedIds(), (std::vector<unsigned>{IDM_NO_QDL_VERSION, IDM_QDL_NOT_STARTED,
                                                    IDM_DROP_NOT_REGISTERED}));
    EXPECT_FALSE(m_mapping.m_bDropRegistered);
    EXPECT_EQ(m_mapping.m_pDropHandler, nullptr);
}

TEST_F(OpenViewsTest, CircuitInstanceIsFoundByItsProgramAndOpenedInTheNodesChart) {
    WriteVersion(NodeIni("N1"), "4.6/0");
    WriteOdb(m_root + "/P/nodes/N1/N1.ODB");
    const struct {
        const char* progItem;
        const char* program;
    } cases[] = {
        {"PC1.2", "1"}, {"PC12", "12"}, {"PC", "0"}, {"PC3", "3"}, {"PCx1", "0"}, {"P", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progItem);
        *m_tool = {};
        m_admin->calls.clear();
        EXPECT_TRUE(Open(2, "NODE_FUNCTION_CHART", "C1", "N1", c.progItem, "Pump1"));
        EXPECT_EQ(m_admin->calls[0].arguments, (std::vector<std::string>{"P", m_root, "N1", "1"}));
        EXPECT_EQ(m_tool->boundPaths,
                  std::vector<std::string>{m_root + "\\P\\nodes\\N1\\N1.ODB!ASIAPI"});
        EXPECT_EQ(m_tool->calls, (std::vector<DISPID>{Q::idAcquireLock, Q::idFindInstance,
                                                      Q::idOpenInstance, Q::idExitAutomation}));
        EXPECT_EQ(m_tool->arguments[Q::idFindInstance][0], "(Pump1)");
        EXPECT_EQ(m_tool->arguments[Q::idFindInstance][1], c.program);
        EXPECT_EQ(m_tool->arguments[Q::idOpenInstance],
                  std::vector<std::string>{std::to_string(m_tool->foundElement)});
        EXPECT_FALSE(m_mapping.m_IQDL.IsAttached());
    }
    // qdl.ini is not this command's business.
    EXPECT_EQ(QdlIni("QDLMode"), "<none>");
    // No chart window of the node: the handler is asked for and refused; the
    // instance is opened all the same.
    EXPECT_EQ(NumberedIds(), std::vector<unsigned>(6, IDM_QDL_NOT_STARTED));

    // What the tool answers is the result; the connection ends either way.
    for (const DISPID failing : {Q::idFindInstance, Q::idOpenInstance}) {
        SCOPED_TRACE(failing);
        *m_tool = {};
        m_tool->answers[failing] = false;
        EXPECT_FALSE(Open(2, "NODE_FUNCTION_CHART", "C1", "N1", "PC1", "Pump1"));
        EXPECT_EQ(m_tool->calls.back(), Q::idExitAutomation);
        EXPECT_EQ(m_tool.Called(Q::idOpenInstance), failing == Q::idOpenInstance);
        EXPECT_FALSE(m_mapping.m_IQDL.IsAttached());
    }
}

TEST_F(OpenViewsTest, CircuitInNodeChartWithAToolStartedByProgId) {
    WriteVersion(NodeIni("n1"), "4.5/0");
    m_tool->windowTitle = "Quendal - Node: P/N1"; // the started tool shows its chart
    EXPECT_TRUE(Open(2, "NODE_FUNCTION_CHART", "C1", "n1", "PC1", "Pump1"));
    EXPECT_EQ(m_tool->createdProgIds, std::vector<std::string>{"QDL32.ODB.4.5/0"});
    EXPECT_TRUE(m_boxes.Shown().empty());
    // The handler is on the chart, but the session does not count it as registered.
    ASSERT_NE(m_mapping.m_pDropHandler, nullptr);
    EXPECT_FALSE(m_mapping.m_bDropRegistered);
    const HWND chart = m_mapping.m_pDropHandler->Window();
    EXPECT_EQ(platform::WindowDropTarget(chart), m_mapping.m_pDropHandler.get());

    // Another tool window: nothing is started, and the user is told.
    *m_tool = {};
    OpenWindow("Quendal - Node: P/N2");
    EXPECT_TRUE(Open(2, "NODE_FUNCTION_CHART", "C1", "n1", "PC1", "Pump1"));
    EXPECT_TRUE(m_tool->createdProgIds.empty());
    EXPECT_EQ(Texts().back(), GLoadString(IDM_QDL_RUNNING_EXCEPT_ONE));
}

TEST_F(OpenViewsTest, CircuitInNodeChartEndsQuietlyOrWithAMessage) {
    // Not used in a node.
    EXPECT_TRUE(Open(2, "NODE_FUNCTION_CHART", "C1", "0", "0", "0"));
    EXPECT_EQ(NumberedIds(), std::vector<unsigned>{IDM_CIRCUIT_NOT_IN_NODE});
    EXPECT_TRUE(m_admin->calls.empty());

    // The Varnel tool cannot open the node's chart.
    m_admin->answers[38] = false;
    EXPECT_FALSE(Open(2, "NODE_FUNCTION_CHART", "C1", "N1", "PC1", "Pump1"));
    EXPECT_EQ(NumberedIds().back(), IDM_NODE_FUNCTION_CHART_NOT_OPENED);
    m_admin->answers[38] = true;

    // The tool is locked: a warning, no ExitAutomation, TRUE.
    WriteVersion(NodeIni("N1"), "4.6/0");
    WriteOdb(m_root + "/P/nodes/N1/N1.ODB");
    m_tool->answers[Q::idAcquireLock] = false;
    EXPECT_TRUE(Open(2, "NODE_FUNCTION_CHART", "C1", "N1", "PC1", "Pump1"));
    EXPECT_EQ(NumberedIds().back(), IDM_QDL_LOCKED);
    EXPECT_EQ(m_tool->calls, std::vector<DISPID>{Q::idAcquireLock});

    // The tool cannot be reached.
    std::filesystem::remove(m_root + "/P/nodes/N1/N1.ODB");
    EXPECT_FALSE(Open(2, "NODE_FUNCTION_CHART", "C1", "N1", "PC1", "Pump1"));
    EXPECT_EQ(Texts().back(),
              "Failed to start QDL with mode: \"N\"\n on project \"P\" and object \"N1\".");
}

TEST_F(OpenViewsTest, AHandlerGoesWithItsSession) {
    OpenWindow("Quendal - Node: P/N1");
    const HWND chart = m_windows.back();
    {
        CVRNIMapping session;
        EXPECT_TRUE(session.RegisterDropHandler());
        EXPECT_NE(platform::WindowDropTarget(chart), nullptr);
    }
    EXPECT_EQ(platform::WindowDropTarget(chart), nullptr);
}

} // namespace
