// The connection to the function-chart tool: its client, qdl.ini, the tool version,
// the tool windows, the ways of starting the tool and their failures, and the
// report of a failed tool operation.
#include "support/ChartSessionFixture.h"

#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "common/ResourceIds.h"

#include <functional>

namespace {

using Q = QdlAutomation;

// ConnectQdl may rewrite the project and object names it is given, so Connect keeps them in
// members where a test can read them afterwards. The fixture's m_tool stands for the tool and
// records how it was started and which calls reached it, and m_boxes collects the messages over
// the whole test.
class QdlConnectionTest : public ChartSessionFixture {
protected:
    QdlConnectResult Connect(QdlMode mode, std::string object = "n1") {
        // Both names are set anew on each call, so a spelling changed by an earlier connection
        // does not carry over into the next.
        m_project = "p";
        m_object = std::move(object);
        return m_mapping.ConnectQdl(mode, m_root, m_project, m_object);
    }
    std::string m_project;
    std::string m_object;
};

// Each row calls one client method and compares the dispatch id that arrives with the one the row
// names. A method sent under a neighbour's id, or with arguments the tool cannot take, shows up in
// its own row.
TEST_F(QdlConnectionTest, EveryMethodGoesOutWithTheToolsArgumentTypes) {
    ASSERT_TRUE(m_mapping.m_IQDL.CreateDispatch("QDL32.ODB.4.6/0"));
    Q& tool = m_mapping.m_IQDL;
    // The lambdas share these two by reference. FindInstance is the last row that receives them,
    // so the values checked after the loop are the ones it wrote; a later row using them would
    // break that check.
    LONG handle = 0;
    std::int16_t count = 0;
    const struct {
        DISPID id;
        std::function<BOOL()> call;
    } cases[] = {
        {Q::idPrintDocuments, [&] { return tool.PrintDocuments(); }},
        {Q::idInitializeTarget, [&] { return tool.InitializeTarget(); }},
        {Q::idGenerateCode, [&] { return tool.GenerateCode(); }},
        {Q::idGetSymbCountForNextTC, [&] { return tool.GetSymbCountForNextTC(1, handle, count); }},
        {Q::idGetNextSymbolInformation, [&] { return tool.GetNextSymbolInformation(1, count); }},
        {Q::idSetOneSymbolValue, [&] { return tool.SetOneSymbolValue(1, "S", "V"); }},
        {Q::idStoreTC, [&] { return tool.StoreTC(handle, true); }},
        {Q::idSaveODB, [&] { return tool.SaveODB(); }},
        {Q::idCreateElement, [&] { return tool.CreateElement(1, {}); }},
        {Q::idBuildSymbolContext,
         [&] { return tool.BuildSymbolContext("F", "CI", count, handle); }},
        {Q::idFindInstance, [&] { return tool.FindInstance("(I)", 2, handle, count); }},
        {Q::idDeleteInstance, [&] { return tool.DeleteInstance(1); }},
        {Q::idEvaluateDropLocation, [&] { return tool.EvaluateDropLocation(1, 2); }},
        {Q::idUpdateInstanceName, [&] { return tool.UpdateInstanceName(1, "N"); }},
        {Q::idOpenInstance, [&] { return tool.OpenInstance(1); }},
        {Q::idPrepareSaveODB, [&] { return tool.PrepareSaveODB(); }},
        {Q::idVirtualConnectionsInNM, [&] { return tool.VirtualConnectionsInNM(true); }},
        {Q::idKeepPCDBConnAsVirtConn, [&] { return tool.KeepPCDBConnAsVirtConn(true); }},
        {Q::idQueryElementKind, [&] { return tool.QueryElementKind("E", "N"); }},
        {Q::idAcquireLock, [&] { return tool.AcquireLock(); }},
        {Q::idExitAutomation, [&] { return tool.ExitAutomation(); }},
        {Q::idDefaultSymbolValues, [&] { return tool.DefaultSymbolValues(false); }},
        {Q::idSetPCPageBreak, [&] { return tool.SetPCPageBreak(1, 2, "V", "H"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(c.call());
        // back() on an empty vector is undefined, so the test must stop here if nothing arrived.
        ASSERT_FALSE(m_tool->calls.empty());
        EXPECT_EQ(m_tool->calls.back(), c.id);
    }
    EXPECT_EQ(handle, m_tool->foundElement); // FindInstance's out values arrive
    EXPECT_EQ(count, 3);
    // Arguments are recorded as text, in call order: index 1 is the number 2 passed as the second
    // argument.
    EXPECT_EQ(m_tool->arguments[Q::idFindInstance][1], "2");

    // The return value is the tool's own answer, not a sign that the call went through: a refused
    // save comes back as FALSE.
    m_tool->answers[Q::idSaveODB] = false;
    EXPECT_FALSE(tool.SaveODB());
    m_tool->errorCode = 12;
    m_tool->errorReason = "why";
    EXPECT_EQ(tool.ErrorCode(), 12);
    EXPECT_EQ(tool.ErrorReason(), "why");
    tool.ReleaseDispatch();
    EXPECT_EQ(tool.ErrorCode(), Q::kUnanswered); // a tool that is gone reports an error
}

// The prog id is "QDL32.ODB." followed by the version, so "4.6/0" gives "QDL32.ODB.4.6/0". An
// empty version counts as a missing one, and on failure both outputs keep what they held before.
TEST_F(QdlConnectionTest, ToolVersionOfAnObject) {
    const std::string ini = NodeIni("N1");
    // This is 6 + 30 = 36 characters, of which 29 are kept: the six leading ones and 23 of the
    // x's. The prog id is built from the shortened version.
    const std::string longVersion = "4.6/0-" + std::string(30, 'x');
    const struct {
        const char* version; // nullptr: no key
        bool found;
        std::string expected;
    } cases[] = {
        {"4.6/0", true, "4.6/0"},
        {longVersion.c_str(), true, longVersion.substr(0, 29)},
        {"", false, ""},
        {nullptr, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version ? c.version : "(none)");
        // The file has to go first, or the row without a key could still find the version an
        // earlier row wrote. Removing a file that does not exist is no error, so the first pass is
        // fine.
        std::filesystem::remove(ini);
        WriteVersion(ini, c.version);
        std::string progId = "before";
        std::string version = "before";
        EXPECT_EQ(GetQdlProgId(ini, progId, version), c.found ? TRUE : FALSE);
        EXPECT_EQ(version, c.found ? c.expected : "before");
        EXPECT_EQ(progId, c.found ? "QDL32.ODB." + c.expected : "before");
    }
    std::string progId;
    std::string version;
    // A missing ini file gives the same result as a missing key.
    EXPECT_FALSE(GetQdlProgId(m_root + "/missing.ini", progId, version));
}

// The result is a three-way answer rather than a true count: 0 for no tool window, 1 when the
// wanted window is the sole one, 2 as soon as some other tool window is open. A single window for
// P/N2 therefore gives 2, not 1.
TEST_F(QdlConnectionTest, ToolWindowsCounted) {
    const std::string wanted = "Quendal - Node: P/N1";
    const struct {
        std::vector<std::string> titles;
        int expected;
    } cases[] = {
        {{}, 0},
        {{"Varnel", "Editor"}, 0},
        {{wanted}, 1},
        {{"Quendal - Node: P/N2"}, 2},
        {{"My Quendal notes"}, 2}, // "Quendal" anywhere in a title counts
        {{wanted, "Quendal - Circuit: P/C1"}, 2},
        {{"quendal - Node: P/N1"}, 0}, // titles are compared with case
        {{"Quendal - Node: p/n1"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titles.empty() ? "(none)" : c.titles.front());
        std::vector<HWND> opened;
        for (const auto& title : c.titles) {
            opened.push_back(platform::OpenTopLevelWindow(title));
        }
        // The count covers the windows open at this moment, so each row closes its own before the
        // next begins.
        EXPECT_EQ(CountQdlWindows(wanted), c.expected);
        for (HWND window : opened) {
            platform::CloseTopLevelWindow(window);
        }
    }
}

// Versions beginning "4.4/" or "4.5/" start the tool by prog id, the others here by binding the
// object's ODB file. The slash matters: a bare "4.4" goes the way of the later versions.
TEST_F(QdlConnectionTest, VersionDecidesBetweenProgIdAndMoniker) {
    const struct {
        const char* version;
        bool byProgId;
    } cases[] = {
        {"4.4/0", true}, {"4.5/3 SP1", true}, {"4.6/0", false}, {"5.0", false}, {"4.4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        *m_tool = {};
        WriteVersion(NodeIni("n1"), c.version);
        // The ODB file is there for all rows, so a start by prog id can come only from the version
        // and not from a file that was not found.
        WriteOdb(m_root + "/P/nodes/n1/n1.ODB");
        EXPECT_EQ(Connect(QdlMode::node), QdlConnectResult::connected);
        EXPECT_TRUE(m_mapping.m_IQDL.IsAttached());
        if (c.byProgId) {
            EXPECT_EQ(m_tool->createdProgIds,
                      std::vector<std::string>{"QDL32.ODB." + std::string(c.version)});
            EXPECT_TRUE(m_tool->boundPaths.empty());
            EXPECT_EQ(m_project + "/" + m_object, "P/N1"); // the tool's own spelling
        } else {
            EXPECT_TRUE(m_tool->createdProgIds.empty());
            // The moniker is the path of the ODB file followed by "!ASIAPI".
            EXPECT_EQ(m_tool->boundPaths,
                      std::vector<std::string>{m_root + "\\p\\nodes\\n1\\n1.ODB!ASIAPI"});
            // Binding the file leaves the caller's names alone; starting by prog id changes "p"
            // and "n1" to upper case in place.
            EXPECT_EQ(m_project + "/" + m_object, "p/n1");
        }
        // Connecting sends a single call, the lock. Disconnecting sends the exit and then lets the
        // client go, so each row starts unattached.
        EXPECT_EQ(m_tool->calls, std::vector<DISPID>{Q::idAcquireLock});
        m_mapping.DisconnectQdl();
        EXPECT_EQ(m_tool->calls.back(), Q::idExitAutomation);
        EXPECT_FALSE(m_mapping.m_IQDL.IsAttached());
    }
    EXPECT_TRUE(m_boxes.Shown().empty());
    // These are read after the loop and so show the last row, version "4.4". Disconnecting does
    // not clear qdl.ini.
    EXPECT_EQ(QdlIni("ObjectDir"), m_root + "\\p\\nodes\\n1\\");
    EXPECT_EQ(QdlIni("ObjectIniFileName"), m_root + "\\p\\nodes\\n1\\n1.ini");
    EXPECT_EQ(QdlIni("QDLMode"), "N");
}

// In circuit mode the object folder is pr_ci, while the ini and ODB files lie one level below it
// in cidata. The ODB file is written here with a lower-case extension, and the bound path keeps
// it.
TEST_F(QdlConnectionTest, CircuitConnectionHandsOverTheCircuitsFiles) {
    WriteVersion(CircuitIni("c1"), "4.6/0");
    WriteOdb(m_root + "/P/nodes/pr_ci/cidata/c1.odb");
    EXPECT_EQ(Connect(QdlMode::circuit, "c1"), QdlConnectResult::connected);
    EXPECT_EQ(QdlIni("ObjectDir"), m_root + "\\p\\nodes\\pr_ci\\");
    EXPECT_EQ(QdlIni("ObjectIniFileName"), m_root + "\\p\\nodes\\pr_ci\\cidata\\c1.ini");
    EXPECT_EQ(QdlIni("QDLMode"), "CI");
    EXPECT_EQ(m_tool->boundPaths,
              std::vector<std::string>{m_root + "\\p\\nodes\\pr_ci\\cidata\\c1.odb!ASIAPI"});
}

// These rows use a version started by prog id. The object's own window on its own does not stop a
// connection, although printing the same object would send the user to that window; one other tool
// window is enough to refuse.
TEST_F(QdlConnectionTest, OtherToolWindowsRefuseTheStart) {
    WriteVersion(NodeIni("n1"), "4.5/0");
    const struct {
        std::vector<std::string> titles;
        QdlConnectResult expected;
    } cases[] = {
        {{}, QdlConnectResult::connected},
        {{"Quendal - Node: P/N1"}, QdlConnectResult::connected},
        {{"Quendal - Node: P/N2"}, QdlConnectResult::refused},
        {{"Quendal - Node: P/N1", "Quendal - Circuit: P/C1"}, QdlConnectResult::refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titles.size());
        *m_tool = {};
        // The fixture's boxes pile up over the rows, so a row compares against the number present
        // before it connected.
        const std::size_t boxes = m_boxes.Shown().size();
        std::vector<HWND> opened;
        for (const auto& title : c.titles) {
            opened.push_back(platform::OpenTopLevelWindow(title));
        }
        EXPECT_EQ(Connect(QdlMode::node), c.expected);
        const bool refused = c.expected == QdlConnectResult::refused;
        // A refusal comes before the start: no prog id is created for it.
        EXPECT_EQ(m_tool->createdProgIds.size(), refused ? 0u : 1u);
        EXPECT_EQ(m_boxes.Shown().size(), boxes + (refused ? 1 : 0));
        if (refused) {
            EXPECT_EQ(m_boxes.Shown().back().text, GLoadString(IDM_QDL_RUNNING_EXCEPT_ONE));
            EXPECT_EQ(m_boxes.Shown().back().type & MB_ICONMASK, MB_ICONINFORMATION);
        } else {
            // A refused row has no connection to end; a connected one must be ended before the
            // next row connects again.
            m_mapping.DisconnectQdl();
        }
        for (HWND window : opened) {
            platform::CloseTopLevelWindow(window);
        }
    }
}

// A tool that cannot be created and one that starts but reports an error both end as failed, with
// one box. The error state is looked at before the lock, so a tool in error gets no call at all.
TEST_F(QdlConnectionTest, ToolThatCannotStartIsReportedAndLetGo) {
    WriteVersion(NodeIni("n1"), "4.4/2");
    const std::string notStarted = "Quendal version 4.4/2 could not be started.\n";
    // A reason from the tool wins over the text for its code: code 7 with a reason shows the
    // reason alone, with "|" turned into a space. Codes 7 and 8 have texts of their own; another
    // code, such as 3, adds nothing to the first line.
    const struct {
        bool creatable;
        LONG code;
        const char* reason;
        std::string expected;
    } cases[] = {
        {false, 0, "", notStarted},
        {true, 7, "", notStarted + GLoadString(IDM_QDL_VERSION_WRONG)},
        {true, 8, "", notStarted + GLoadString(IDM_QDL_LOCKED_BY_USER)},
        {true, 7, "licence|expired", notStarted + "Reason: \"licence expired\"\n"},
        {true, 3, "", notStarted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        *m_tool = {};
        m_tool->creatable = c.creatable;
        m_tool->errorCode = c.code;
        m_tool->errorReason = c.reason;
        EXPECT_EQ(Connect(QdlMode::node), QdlConnectResult::failed);
        ASSERT_FALSE(m_boxes.Shown().empty());
        const auto& box = m_boxes.Shown().back();
        EXPECT_EQ(box.text, c.expected);
        EXPECT_EQ(box.title, "Orvani - LPS");
        EXPECT_EQ(box.type, MB_ICONEXCLAMATION);
        // In the rows where the tool was created the client was attached for a while, so it has to
        // be released on this path as well.
        EXPECT_FALSE(m_mapping.m_IQDL.IsAttached());
        EXPECT_TRUE(m_tool->calls.empty()); // neither locked nor exited
    }
}

// The three failures run in one test and build on each other: the version written for the second
// step stays for the third. The boxes accumulate too, which is why the later steps look at the
// last one.
TEST_F(QdlConnectionTest, FailuresBeforeTheToolRuns) {
    // No version in the object's ini file.
    WriteVersion(NodeIni("n1"), nullptr);
    EXPECT_EQ(Connect(QdlMode::node), QdlConnectResult::failed);
    EXPECT_EQ(NumberedIds(), std::vector<unsigned>{IDM_NO_QDL_VERSION});

    // The ODB file cannot be bound.
    WriteVersion(NodeIni("n1"), "4.6/0");
    // Version 4.6/0 asks for the ODB file, and none has been written for n1. The message keeps the
    // caller's spelling, as the names are not upper-cased on this way.
    EXPECT_EQ(Connect(QdlMode::node), QdlConnectResult::failed);
    EXPECT_EQ(NumberedIds().back(), IDM_QDL_START_FAILED);
    EXPECT_EQ(Texts().back(), "Failed to start QDL with mode: \"N\"\n on project \"p\" and "
                              "object \"n1\".");

    // qdl.ini cannot be written: nothing else is tried.
    m_mapping.m_Brennikenv = m_root + "/no/such/folder";
    EXPECT_EQ(Connect(QdlMode::node), QdlConnectResult::failed);
    EXPECT_EQ(NumberedIds().back(), IDM_WRITE_ERROR);
    EXPECT_EQ(Texts().back(), "Error writing \"" + m_root + "/no/such/folder\\qdl.ini\".");
    EXPECT_TRUE(m_tool->calls.empty());
    EXPECT_FALSE(m_mapping.m_IQDL.IsAttached());
}

// A lock that is not granted counts as refused rather than failed, although its box is a warning.
// The exit call belongs to a held lock, so the client is simply released.
TEST_F(QdlConnectionTest, RefusedLockLetsTheToolGoWithoutExitAutomation) {
    WriteVersion(NodeIni("n1"), "4.6/0");
    WriteOdb(m_root + "/P/nodes/n1/n1.ODB");
    m_tool->answers[Q::idAcquireLock] = false;
    EXPECT_EQ(Connect(QdlMode::node), QdlConnectResult::refused);
    EXPECT_EQ(m_tool->calls, std::vector<DISPID>{Q::idAcquireLock});
    EXPECT_FALSE(m_mapping.m_IQDL.IsAttached());
    EXPECT_EQ(NumberedIds(), std::vector<unsigned>{IDM_QDL_LOCKED});
    EXPECT_EQ(m_boxes.Shown().back().type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

// ReportQdlFailure builds one text from the caller's heading, the tool's code and reason if it has
// them, and the list file if there is one. The text ends with the question about inspecting the
// list file, or with the one about continuing when there is no file to offer. The return value
// says whether the work goes on.
TEST_F(QdlConnectionTest, FailedToolOperationIsCountedLoggedAndAskedAbout) {
    // Code, reason and list file are read from the attached tool, so the test needs a live client
    // although it never connects through ConnectQdl.
    ASSERT_TRUE(m_mapping.m_IQDL.CreateDispatch("QDL32.ODB.4.6/0"));
    const std::string head = "Type circuit failed.\n ";
    const std::string inProject = m_root + "\\P\\nodes\\pr_ci\\cidata\\C1.lst";
    // The two ".." steps climb from nodes to P and from P to the root, so the file lies beside the
    // project folder. Its path is still named in the text, but the user is not offered to open it.
    const std::string leaving = m_root + "\\P\\nodes\\..\\..\\secret.txt";
    const std::string cont = GLoadString(IDM_CONTINUE_QUESTION);
    const std::string inspect = GLoadString(IDM_LIST_FILE_QUESTION);
    const std::string listed = "See List File: \"" + inProject + "\"\n";
    const struct {
        const char* name;
        LONG code;
        const char* reason;
        std::string listFile;
        bool batch;
        // One answer per question box, in order. Declining to inspect the list file ends the
        // dialogue and goes on with TRUE, so that row needs a single answer. When the editor does
        // not start, a second box follows, but it asks nothing and the result is FALSE.
        std::vector<int> answers;
        BOOL expected;
        // This is true for the failing editor as well: the request still goes out and is then
        // answered with false.
        bool showFile;
        bool editorFails;
        std::vector<std::string> texts;
    } cases[] = {
        {"code and reason, go on",
         5,
         "r",
         "",
         false,
         {IDYES},
         TRUE,
         false,
         false,
         {head + "QDL Code: \"5\"\n Reason: \"r\"\n" + cont}},
        {"nothing from the tool, stop",
         0,
         "",
         "",
         false,
         {IDNO},
         FALSE,
         false,
         false,
         {head + cont}},
        {"list file inspected, go on",
         0,
         "",
         inProject,
         false,
         {IDYES, IDYES},
         TRUE,
         true,
         false,
         {head + listed + inspect, cont}},
        {"list file inspected, stop",
         0,
         "",
         inProject,
         false,
         {IDYES, IDNO},
         FALSE,
         true,
         false,
         {head + listed + inspect, cont}},
        {"list file not inspected",
         0,
         "",
         inProject,
         false,
         {IDNO},
         TRUE,
         false,
         false,
         {head + listed + inspect}},
        {"editor does not start",
         0,
         "",
         inProject,
         false,
         {IDYES},
         FALSE,
         true,
         true,
         {head + listed + inspect, "Brennik Editor could not be started."}},
        {"list file outside the project",
         0,
         "",
         leaving,
         false,
         {IDYES},
         TRUE,
         false,
         false,
         {head + "See List File: \"" + leaving + "\"\n" + cont}},
        {"batch mode", 9, "r", inProject, true, {}, TRUE, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_tool->errorCode = c.code;
        m_tool->errorReason = c.reason;
        m_tool->listFile = c.listFile;
        // Batch mode shows no box and goes on with TRUE, whatever the tool reports, but the
        // problem is still counted.
        m_mapping.m_bBatchMode = c.batch ? TRUE : FALSE;
        m_admin->answers[72] = !c.editorFails;
        m_admin->calls.clear();
        // Starting from 4 rather than 0 shows that the count is raised by one, not set to one.
        m_mapping.m_nProblems = 4;
        RecordingBoxes boxes;
        for (int answer : c.answers) {
            boxes.Answer(answer);
        }
        EXPECT_EQ(m_mapping.ReportQdlFailure(head), c.expected);
        EXPECT_EQ(m_mapping.m_nProblems, 5);
        std::vector<std::string> texts;
        for (const auto& box : boxes.Shown()) {
            texts.push_back(box.text);
            EXPECT_EQ(box.title, "Orvani - LPS");
            // With Yes and No, the second button is No, so pressing Enter without reading
            // declines. The editor failure is a plain warning without a choice.
            EXPECT_EQ(box.type, box.text == "Brennik Editor could not be started."
                                    ? MB_ICONEXCLAMATION
                                    : MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        }
        EXPECT_EQ(texts, c.texts);
        ASSERT_EQ(m_admin->calls.size(), c.showFile ? 1u : 0u);
        if (c.showFile) {
            EXPECT_EQ(m_admin->calls[0].id, 72);
            EXPECT_EQ(m_admin->calls[0].arguments, std::vector<std::string>{inProject});
        }
    }
}

} // namespace
