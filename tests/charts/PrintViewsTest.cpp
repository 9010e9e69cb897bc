// The Print worker: the project's lists through the Varnel server, an object's
// documents through the function-chart tool in each mode, and the tool windows
// that send the user to print from the tool itself.
#include "support/ChartSessionFixture.h"

#include "charts/QdlAutomation.h"
#include "common/ResourceIds.h"

namespace {

using Q = QdlAutomation;

// The full trace of a connection that got its lock: lock, print, exit. The tests compare it as a
// whole vector, so a missing, extra or reordered call fails them. It holds for a print the tool
// refuses as well, since the exit still goes out then.
const std::vector<DISPID> kPrinted{Q::idAcquireLock, Q::idPrintDocuments, Q::idExitAutomation};

// Each test drives VRNIPrint through Print and then reads what the fixture's two recorders saw:
// m_admin takes the requests for project lists, m_tool the calls to the function-chart tool. A
// test also checks that the recorder it does not expect stays empty, which catches a view sent the
// wrong way.
class PrintViewsTest : public ChartSessionFixture {
protected:
    // The default name "x" serves the cases for which no object files are written; tests that
    // reach the tool pass a name whose ini file they wrote.
    BOOL Print(LONG typeNo, const std::string& view, const std::string& name = "x") {
        return m_mapping.VRNIPrint("P", m_root, name, typeNo, view);
    }
};

// Type number 0 with a list view goes to the server as one request. Each list runs with both
// answers, because the return value and the message depend on the server's answer.
TEST_F(PrintViewsTest, ProjectListsArePrintedByTheVarnelTool) {
    const struct {
        const char* view;
        const char* kind;
        unsigned failure;
    } cases[] = {
        {"NODE_LIST", "1", IDM_NODE_LIST_NOT_PRINTED},
        {"CIRCUIT_LIST", "2", IDM_CIRCUIT_LIST_NOT_PRINTED},
        {"TYPE_CIRCUIT_LIST", "3", IDM_TYPE_CIRCUIT_LIST_NOT_PRINTED},
    };
    for (const auto& c : cases) {
        for (const bool done : {true, false}) {
            SCOPED_TRACE(std::string(c.view) + (done ? " done" : " failed"));
            // The recorder outlives a pass, so without this the check for exactly one call would
            // fail from the second pass on.
            m_admin->calls.clear();
            m_admin->answers[50] = done;
            // Success expects an empty text, so a stray message on a finished print fails the test
            // too.
            EXPECT_EQ(Run([&] { return Print(0, c.view, "P"); }),
                      Expected(done ? TRUE : FALSE, done ? "" : GLoadString(c.failure)));
            ASSERT_EQ(m_admin->calls.size(), 1u);
            EXPECT_EQ(m_admin->calls[0].id, 50);
            // The list is chosen by a digit sent as text: CIRCUIT_LIST, for example, gives {"P",
            // m_root, "2"}.
            EXPECT_EQ(m_admin->calls[0].arguments, (std::vector<std::string>{"P", m_root, c.kind}));
        }
    }
    EXPECT_TRUE(m_tool->calls.empty());
}

// A view name counts together with its type number and is compared with case:
// NODE_STRUCTURE_DOCUMENTS is unknown for type 2, and "documents" is unknown for type 1. A type
// circuit without files of its own, such as "x" here, gets a notice and TRUE whatever the view
// name, so NO_SUCH_VIEW raises no error for it.
TEST_F(PrintViewsTest, ViewsThatDoNotExistAndTypeCircuitsElsewhere) {
    const ViewCase cases[] = {
        {0, "DOCUMENTS", FALSE, "View name  \"DOCUMENTS\" could not be found."},
        {2, "NODE_STRUCTURE_DOCUMENTS", FALSE,
         "View name  \"NODE_STRUCTURE_DOCUMENTS\" could not be found."},
        {1, "documents", FALSE, "View name  \"documents\" could not be found."},
        {7, "DOCUMENTS", FALSE, "VRN aspect type is not valid ( VRNNR= \"7\" )."},
        {3, "DOCUMENTS", TRUE, GFormatMessage(IDM_TYPE_CIRCUIT_ONLY_REFERENCED, "x")},
        {3, "NO_SUCH_VIEW", TRUE, GFormatMessage(IDM_TYPE_CIRCUIT_ONLY_REFERENCED, "x")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.typeNo) + " " + c.view);
        EXPECT_EQ(Run([&] { return Print(c.typeNo, c.view); }), Expected(c.expected, c.text));
    }
    EXPECT_TRUE(m_admin->calls.empty());
    EXPECT_TRUE(m_tool->calls.empty());
}

// Every row runs at version 4.6/0 and checks three things: what qdl.ini hands to the tool, how the
// tool was started, and that the connection is closed again whether or not the print worked.
TEST_F(PrintViewsTest, DocumentsOfEachModeArePrintedByTheTool) {
    const std::string nodes = m_root + "\\P\\nodes\\";
    WriteVersion(NodeIni("n1"), "4.6/0");
    WriteVersion(CircuitIni("c1"), "4.6/0");
    WriteVersion(TypeCircuitIni("t1"), "4.6/0");
    // The files are written in lower case while the bound paths below expect N1.ODB, C1.ODB and
    // T1.ODB, so finding them must not depend on case. The ini paths keep the caller's spelling.
    WriteOdb(m_root + "/P/nodes/n1/n1.ODB");
    WriteOdb(m_root + "/P/nodes/pr_ci/cidata/c1.ODB");
    WriteOdb(m_root + "/P/nodes/pr_tc/tcdata/t1.ODB");
    const struct {
        LONG typeNo;
        const char* view;
        const char* name;
        const char* mode;
        std::string directory;
        std::string iniFile;
        std::string bound; // empty: started by prog id
        unsigned failure;
    } cases[] = {
        {1, "DOCUMENTS", "n1", "N", nodes + "n1\\", nodes + "n1\\n1.ini",
         nodes + "N1\\N1.ODB!ASIAPI", IDM_NODE_DOCUMENTS_NOT_PRINTED},
        {1, "NODE_STRUCTURE_DOCUMENTS", "n1", "NS", nodes + "n1\\", nodes + "n1\\n1.ini", "",
         IDM_NODE_STRUCTURE_DOCUMENTS_NOT_PRINTED},
        {2, "DOCUMENTS", "c1", "CI", nodes + "pr_ci\\cidata\\", nodes + "pr_ci\\cidata\\c1.ini",
         nodes + "pr_ci\\cidata\\C1.ODB!ASIAPI", IDM_CIRCUIT_DOCUMENTS_NOT_PRINTED},
        {3, "DOCUMENTS", "t1", "TC", nodes + "pr_tc\\tcdata\\", nodes + "pr_tc\\tcdata\\t1.ini",
         nodes + "pr_tc\\tcdata\\T1.ODB!ASIAPI", IDM_TYPE_CIRCUIT_DOCUMENTS_NOT_PRINTED},
    };
    for (const auto& c : cases) {
        for (const bool done : {true, false}) {
            SCOPED_TRACE(std::string(c.mode) + (done ? " done" : " failed"));
            *m_tool = {};
            // This has to follow the reset of the tool above, which would otherwise wipe the
            // answer along with the recorded calls.
            m_tool->answers[Q::idPrintDocuments] = done;
            RecordingBoxes boxes;
            EXPECT_EQ(Print(c.typeNo, c.view, c.name), done ? TRUE : FALSE);
            // For a circuit this is the cidata folder itself, whereas ConnectQdl in circuit mode
            // names its parent, pr_ci.
            EXPECT_EQ(QdlIni("ObjectDir"), c.directory);
            EXPECT_EQ(QdlIni("ObjectIniFileName"), c.iniFile);
            EXPECT_EQ(QdlIni("QDLMode"), c.mode);
            // Node structure documents start the tool by prog id even though version 4.6/0 and the
            // ODB file are both there; the other views bind the file.
            if (c.bound.empty()) {
                EXPECT_EQ(m_tool->createdProgIds, std::vector<std::string>{"QDL32.ODB.4.6/0"});
                EXPECT_TRUE(m_tool->boundPaths.empty());
            } else {
                EXPECT_TRUE(m_tool->createdProgIds.empty());
                EXPECT_EQ(m_tool->boundPaths, std::vector<std::string>{c.bound});
            }
            // A failed print still ends the connection, before the message.
            EXPECT_EQ(m_tool->calls, kPrinted);
            EXPECT_FALSE(m_mapping.m_IQDL.IsAttached());
            ASSERT_EQ(boxes.Shown().size(), done ? 0u : 1u);
            if (!done) {
                EXPECT_EQ(boxes.Shown()[0].text, GLoadString(c.failure));
            }
        }
    }
}

// VRNIPrint returns TRUE in all these rows, even when it prints nothing, so the box and the tool's
// record tell the outcomes apart. At 4.6/0 the object's own window sends the user away if it is
// the sole tool window; with a second one open the print goes ahead. At 4.5/0 any other tool
// window stops the print with a different message.
TEST_F(PrintViewsTest, OpenToolWindowsSendTheUserToTheTool) {
    // The titles carry the upper-case name although Print is called with "n1", so the worker has
    // to look for the upper-case form.
    const std::string wanted = "Quendal - Node: P/N1";
    const std::string other = "Quendal - Node: P/N2";
    WriteOdb(m_root + "/P/nodes/n1/n1.ODB");
    const struct {
        const char* version;
        const char* view;
        std::vector<std::string> titles;
        unsigned message; // 0: printed
        bool byProgId;
    } cases[] = {
        {"4.6/0", "DOCUMENTS", {wanted}, IDM_QDL_STARTED_USE_PRINT, false},
        {"4.6/0", "DOCUMENTS", {other}, 0, false},
        {"4.6/0", "DOCUMENTS", {wanted, other}, 0, false},
        {"4.5/0", "DOCUMENTS", {wanted}, IDM_QDL_STARTED_USE_PRINT, true},
        {"4.5/0", "DOCUMENTS", {other}, IDM_QDL_RUNNING, true},
        {"4.5/0", "DOCUMENTS", {wanted, other}, IDM_QDL_RUNNING, true},
        {"4.5/0", "DOCUMENTS", {}, 0, true},
        // Node structure documents never look at the windows.
        {"4.6/0", "NODE_STRUCTURE_DOCUMENTS", {wanted}, 0, true},
        {"4.5/0", "NODE_STRUCTURE_DOCUMENTS", {other}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.view + " " + std::to_string(c.titles.size()));
        *m_tool = {};
        WriteVersion(NodeIni("n1"), c.version);
        std::vector<HWND> opened;
        for (const auto& title : c.titles) {
            // The windows must be open before the print, and closed at the end of the row or the
            // next row would count them.
            opened.push_back(platform::OpenTopLevelWindow(title));
        }
        RecordingBoxes boxes;
        EXPECT_TRUE(Print(1, c.view, "n1"));
        if (c.message != 0) {
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, GLoadString(c.message));
            EXPECT_EQ(boxes.Shown()[0].type & MB_ICONMASK, MB_ICONINFORMATION);
            EXPECT_TRUE(m_tool->createdProgIds.empty());
            EXPECT_TRUE(m_tool->boundPaths.empty());
        } else {
            EXPECT_TRUE(boxes.Shown().empty());
            // Exactly one way of starting is used: a row by prog id has one created id and no
            // bound path, the others the reverse.
            EXPECT_EQ(m_tool->createdProgIds.size(), c.byProgId ? 1u : 0u);
            EXPECT_EQ(m_tool->boundPaths.size(), c.byProgId ? 0u : 1u);
            EXPECT_EQ(m_tool->calls, kPrinted);
        }
        for (HWND window : opened) {
            platform::CloseTopLevelWindow(window);
        }
    }
}

TEST_F(PrintViewsTest, ToolThatIsLockedOrCannotStart) {
    WriteVersion(CircuitIni("c1"), "4.4/1");

    // A refused lock still returns TRUE, and no exit follows because the lock was never obtained.
    m_tool->answers[Q::idAcquireLock] = false;
    EXPECT_TRUE(Print(2, "DOCUMENTS", "c1"));
    EXPECT_EQ(m_tool->calls, std::vector<DISPID>{Q::idAcquireLock});
    EXPECT_EQ(NumberedIds(), std::vector<unsigned>{IDM_QDL_LOCKED});
    EXPECT_FALSE(m_mapping.m_IQDL.IsAttached());

    *m_tool = {};
    // The tool starts but reports an error code, so the print fails before the lock is requested
    // and the call record stays empty.
    m_tool->errorCode = 8;
    EXPECT_FALSE(Print(2, "DOCUMENTS", "c1"));
    EXPECT_EQ(Texts().back(), "Quendal version 4.4/1 could not be started.\n" +
                                  GLoadString(IDM_QDL_LOCKED_BY_USER));
    EXPECT_EQ(m_boxes.Shown().back().title, "Orvani - LPS");
    EXPECT_TRUE(m_tool->calls.empty());

    // No version for the circuit; no ODB file to bind for a later version.
    WriteVersion(CircuitIni("c2"), nullptr);
    EXPECT_FALSE(Print(2, "DOCUMENTS", "c2"));
    EXPECT_EQ(NumberedIds().back(), IDM_NO_QDL_VERSION);
    WriteVersion(CircuitIni("c3"), "4.6/0");
    EXPECT_FALSE(Print(2, "DOCUMENTS", "c3"));
    // The object appears as C3 though "c3" was passed: printing upper-cases the name before it
    // connects.
    EXPECT_EQ(Texts().back(),
              "Failed to start QDL with mode: \"CI\"\n on project \"P\" and object \"C3\".");
}

} // namespace
