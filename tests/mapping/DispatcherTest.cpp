// The dispatcher: the look-up, each command's checks, the map kept in step, with the
// workers replaced by a recording stand-in.
#include "MapFileFixture.h"

#include "common/Message.h"
#include "mapping/MapFileIO.h"
#include "mapping/MapFileLocks.h"
#include "objects/NodeAttributes.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace maptest {
namespace {

// The ids of the aspect types in kAspectTypes.
enum : LONG { PD = 101, NCS = 102, CI = 103, TC = 104, DBS = 105, DBE = 106 };

// A mapping object whose workers record their call and answer as told.
class RecordingMapping final : public CVRNIMapping {
public:
    // One text per worker call, such as "Create CONV 2". Tests compare the whole list, which
    // covers the order of the calls and also that no other worker ran.
    std::vector<std::string> calls;
    // What the workers return once they have recorded their call; FALSE plays a worker that
    // failed.
    BOOL answer = TRUE;
    // Read by VRNIDelete only.
    bool throwFileError = false;
    bool chartWorkerTakesLock = false; // as the chart workers do before they change the map
    // Set anew by each VRNIDelete: whether the list in memory still had the record while the
    // worker ran.
    bool deleteSawRecordInList = false;
    // Called from inside VRNIDelete when set, so that a test can look at the map file at that
    // moment.
    std::function<void()> duringDelete;
    // The header text that the last VRNIUpdateParameter was given.
    std::string header;
    // Handed out as the absolute designation of any aspect.
    std::string designation;

    BOOL VRNICreate(const std::string&, const std::string&, const std::string& eoName, LONG typeNo,
                    const std::string&, NodeAttributes*) override {
        calls.push_back("Create " + eoName + " " + std::to_string(typeNo));
        // The worker reports the name of the object it made through this member, and the new map
        // record is filed under it.
        m_strNewObjectName = eoName;
        return answer;
    }
    BOOL VRNIDelete(const std::string&, const std::string&, LONG aspInstId, const std::string& name,
                    LONG, const std::string&, const std::string&, const std::string&,
                    const std::string&, const std::string& typeName, const std::string&) override {
        calls.push_back("Delete " + name + " " + typeName);
        std::string listed;
        // The look-up and the hook come before the throw and the return, so they also run in a
        // delete that is told to fail.
        deleteSawRecordInList = FindNameByAspInstId(aspInstId, listed) != FALSE;
        if (duringDelete) {
            duringDelete();
        }
        if (throwFileError) {
            throw CFileException(FileCause::accessDenied, name + ".ini");
        }
        return answer;
    }
    BOOL VRNIOpen(const std::string&, const std::string&, LONG, const std::string& name, LONG,
                  const std::string& view, const std::string&, const std::string&,
                  const std::string&, const std::string&) override {
        calls.push_back("Open " + name + " " + view);
        return answer;
    }
    BOOL VRNIDuplicate(const std::string&, const std::string&, const std::string& srcName,
                       const std::string&, const std::string&, LONG, const std::string&,
                       const std::string&) override {
        calls.push_back("Duplicate " + srcName);
        // The added letter tells the copy's name from the source's: N1 becomes N1C.
        m_strNewObjectName = srcName + "C";
        return answer;
    }
    BOOL VRNIGenerateDB(int, const std::string&, const std::string&, LONG, const std::string& name,
                        LONG, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&, const std::string&, std::string*,
                        const std::string&) override {
        calls.push_back("GenerateDB " + name);
        return answer;
    }
    BOOL VRNIUpdateParameter(int, const std::string&, const std::string&, LONG,
                             const std::string& name, LONG, const std::string&, const std::string&,
                             const std::string&, const std::string&, const std::string& h,
                             const std::string&, const std::string&) override {
        calls.push_back("UpdateParameter " + name);
        header = h;
        return ChartWorkerAnswer();
    }
    BOOL VRNIInitialize(int, const std::string&, const std::string&, LONG, const std::string& name,
                        LONG, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&, int, const std::string&) override {
        calls.push_back("Initialize " + name);
        return ChartWorkerAnswer();
    }
    BOOL ChartWorkerAnswer() {
        // When the lock cannot be taken the worker fails at once. When it is taken and `answer` is
        // FALSE, the worker returns with the lock still held, and the dispatcher has to give it
        // back.
        if (chartWorkerTakesLock && !ReadAgainMapFile(FALSE)) {
            return FALSE;
        }
        return answer;
    }
    BOOL GetValueFromAbsRefDesign(int, LONG, const std::string&, std::string& value) override {
        value = designation;
        // Succeeds for a blank designation too, so the dispatcher has to judge the text and not
        // the result.
        return TRUE;
    }
};

class DispatcherTest : public MapFileTest {
protected:
    void SetUp() override {
        MapFileTest::SetUp();
        ASSERT_TRUE(GMessageInit(nullptr, 0)); // as every export does first
        environment.Set("TESSARENV", m_folder);
        CreateProjectMap();
        dispatcher = std::make_unique<RecordingMapping>();
        // The dispatcher gets the same map and lock paths that the checks use, so both look at the
        // same files.
        dispatcher->m_strProject = "P";
        dispatcher->m_strProjectRoot = m_folder;
        dispatcher->m_szFileName = m_mapPath;
        dispatcher->m_szLockFileName = m_lockPath;
        dispatcher->m_strHostTitle = "Orvani - LPS";
        dispatcher->m_dwLockRaceWait = 0;
    }

    // Fills a call so that a test names only what matters to it. The source aspect id is not among
    // the parameters, so the duplicate test builds its call by hand.
    BOOL Dispatch(int command, LONG typeId, LONG instId, const std::string& view = "",
                  const std::string& eoName = "PUMP", NodeAttributes* attributes = nullptr,
                  const std::string& description = "") {
        MappingCall call;
        call.strProject = "P";
        call.strProjectRoot = m_folder;
        call.strEOName = eoName;
        call.lAspTypeId = typeId;
        call.lAspInstId = instId;
        call.strViewName = view;
        call.nCommand = command;
        call.strAspInstDesc = description;
        call.pAttributes = attributes;
        return dispatcher->VRNIMapping(call);
    }

    // Parsed from the file at each call: it shows what was really written, not the list the
    // dispatcher holds in memory.
    CMapList MapOnDisk() const { return mapfile::ParseMapFile(m_mapPath, FileBytes(m_mapPath)); }

    // The instance ids 1 to 5 used by the tests stand for P, N1, C1, T1 and E1 in this order.
    void AddDefaultsAndObjects() {
        AddInstances({Record(PD, 0, 1, "P"), Record(NCS, 1, 2, "N1"), Record(CI, 2, 3, "C1"),
                      Record(TC, 3, 4, "T1"), Record(DBE, 3, 5, "E1")});
    }

    ScopedEnvironment environment;
    std::unique_ptr<RecordingMapping> dispatcher;
};

TEST_F(DispatcherTest, HelpRunsOnlyTheHelpWithoutReadingTheMap) {
    // With the file gone, a dispatcher that read the map could not succeed. The "HELP" view
    // decides before the command does: the delete that is asked for here does not run.
    platform::DeleteFile(m_mapPath);
    EXPECT_EQ(Dispatch(CMD_DELETE, NCS, 2, "HELP"), TRUE);
    EXPECT_TRUE(dispatcher->calls.empty());
    EXPECT_FALSE(LockFileExists());
}

TEST_F(DispatcherTest, RefusalsNameTheirMessageAndRunNoWorker) {
    AddDefaultsAndObjects();
    struct Case {
        const char* what;
        int command;
        LONG typeId;
        LONG instId;
        BOOL result;
        unsigned message; // 0: none shown
    };
    // A refusal is not always FALSE: Generate DB and Locate Circuit show their message and return
    // TRUE. The second defaults come with the new id 9 and are refused because the map already has
    // a defaults record. All rows share one map, so each refusal must leave it fit for the next.
    const Case cases[] = {
        {"unknown aspect type", CMD_OPEN, 999, 2, FALSE, 144},
        {"unknown instance", CMD_OPEN, NCS, 77, FALSE, 218},
        {"second Project TMX Defaults", CMD_CREATE, PD, 9, FALSE, 145},
        {"delete Project TMX Defaults", CMD_DELETE, PD, 1, FALSE, 147},
        {"Generate DB on a type circuit", CMD_GENERATE_DB, TC, 4, TRUE, 151},
        {"Generate DB on Project TMX Defaults", CMD_GENERATE_DB, PD, 1, TRUE, 224},
        {"Locate Circuit on a type circuit", CMD_LOCATE_CIRCUIT, TC, 4, TRUE, 151},
        {"Update Parameter on a type circuit", CMD_UPDATE_PARAMETER, TC, 4, FALSE, 150},
        {"Initialize a type circuit", CMD_INITIALIZE, TC, 4, FALSE, 202},
        {"Concatenate a circuit", CMD_CONCATENATE, CI, 3, FALSE, 152},
        {"Convert a circuit", CMD_CONVERT, CI, 3, FALSE, 0},
        {"unknown command", 15, NCS, 2, FALSE, 154},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise a row that shows nothing would be judged by the message of the row before.
        m_boxes.ForgetShown();
        EXPECT_EQ(Dispatch(c.command, c.typeId, c.instId), c.result);
        EXPECT_EQ(LastMessageId(), c.message);
        EXPECT_TRUE(dispatcher->calls.empty());
        // A refusal must not leave the map locked for other clients.
        EXPECT_FALSE(LockFileExists());
    }
}

TEST_F(DispatcherTest, CreateNeedsTheProjectDefaultsFirst) {
    EXPECT_EQ(Dispatch(CMD_CREATE, NCS, 2), FALSE);
    EXPECT_EQ(LastMessageId(), 146u);
    EXPECT_EQ(Dispatch(CMD_OPEN, PD, 1), FALSE); // not mapped: nothing to open
    // The defaults record is the only thing that changes before the same create is tried again, so
    // it alone turns the refusal into a success.
    AddInstances({Record(PD, 0, 1, "P")});
    m_boxes.ForgetShown();
    EXPECT_EQ(Dispatch(CMD_CREATE, NCS, 2), TRUE);
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(DispatcherTest, CreateAddsTheNewObjectsRecord) {
    AddInstances({Record(PD, 0, 1, "P")});
    // Three kinds of input: all three names given, a node name of "0" with the others missing, and
    // no attributes at all.
    NodeAttributes inserted;
    inserted[ATTR_NODE_NAME] = "N1";
    inserted[ATTR_PC_PROG_ITEM] = "PI";
    inserted[ATTR_INSTANCE_NAME] = "I1";
    NodeAttributes notInserted;
    notInserted[ATTR_NODE_NAME] = "0";
    ASSERT_EQ(Dispatch(CMD_CREATE, CI, 10, "Default", "CONV", &inserted), TRUE);
    ASSERT_EQ(Dispatch(CMD_CREATE, NCS, 11, "Default", "PUMP7", &notInserted), TRUE);
    ASSERT_EQ(Dispatch(CMD_CREATE, CI, 12, "Default", "BELT"), TRUE); // interactive: no attributes
    EXPECT_EQ(dispatcher->calls,
              (std::vector<std::string>{"Create CONV 2", "Create PUMP7 1", "Create BELT 2"}));
    EXPECT_FALSE(LockFileExists());

    const CMapList map = MapOnDisk();
    // Seven records of the new project map, the defaults record, and the three just created. The
    // new ones are therefore at positions 8, 9 and 10, counted from 0, in the order of the calls.
    ASSERT_EQ(map.size(), 11u);
    const CMapParam& circuit = **std::next(map.begin(), 8);
    EXPECT_EQ(circuit.m_lAspTypeId, CI);
    EXPECT_EQ(circuit.m_lAspInstId, 10);
    EXPECT_EQ(circuit.m_strName, "CONV");
    EXPECT_EQ(circuit.m_strNodeName + circuit.m_strPCProgItem + circuit.m_strInstanceName,
              "N1PII1");
    // The three fields are joined for one comparison: each must be "0", whether the attribute was
    // "0", missing from the set, or the set itself was null.
    for (const auto* record : {&**std::next(map.begin(), 9), &*map.back()}) {
        EXPECT_EQ(record->m_strNodeName + record->m_strPCProgItem + record->m_strInstanceName,
                  "000")
            << record->m_strName;
    }
    EXPECT_EQ((*std::next(map.begin(), 9))->m_strName, "PUMP7");
}

TEST_F(DispatcherTest, AFailedWorkerAddsNoRecord) {
    AddInstances({Record(PD, 0, 1, "P")});
    dispatcher->answer = FALSE;
    EXPECT_EQ(Dispatch(CMD_CREATE, NCS, 2), FALSE);
    // Seven records of the new map and the defaults: the failed create added none.
    EXPECT_EQ(MapOnDisk().size(), 8u);
    EXPECT_FALSE(LockFileExists());
}

TEST_F(DispatcherTest, DeleteRemovesTheRecordAndGivesTheLockBack) {
    AddDefaultsAndObjects();
    // The call carries the object name "PUMP", yet the worker gets "N1": the name comes from the
    // map record with instance id 2.
    EXPECT_EQ(Dispatch(CMD_DELETE, NCS, 2), TRUE);
    EXPECT_EQ(dispatcher->calls, (std::vector<std::string>{"Delete N1 Node Aspect"}));
    EXPECT_FALSE(LockFileExists());
    for (const auto& record : MapOnDisk()) {
        EXPECT_NE(record->m_lAspInstId, 2);
    }
}

TEST_F(DispatcherTest, DeleteOfAnUnmappedAspectSucceedsAndChangesNothing) {
    AddDefaultsAndObjects();
    const auto before = FileBytes(m_mapPath);
    // No record has id 42. For a delete that is a success, as there is nothing to remove, while
    // opening an unknown instance is refused with message 218.
    EXPECT_EQ(Dispatch(CMD_DELETE, NCS, 42), TRUE);
    EXPECT_EQ(FileBytes(m_mapPath), before);
    EXPECT_FALSE(LockFileExists());
    EXPECT_TRUE(dispatcher->calls.empty());

    dispatcher->answer = FALSE; // a failed worker also gives the lock back
    EXPECT_EQ(Dispatch(CMD_DELETE, NCS, 2), FALSE);
    // The record is taken out of the file before the worker runs, so equal bytes after a failure
    // mean that it was put back.
    EXPECT_EQ(FileBytes(m_mapPath), before);
    EXPECT_FALSE(LockFileExists());
}

TEST_F(DispatcherTest, AnExceptionInAWorkerIsReportedAndGivesTheLockBack) {
    AddDefaultsAndObjects();
    const auto before = FileBytes(m_mapPath);
    dispatcher->throwFileError = true;
    EXPECT_EQ(Dispatch(CMD_DELETE, NCS, 2), FALSE);
    ASSERT_FALSE(m_boxes.Shown().empty());
    // rfind with position 0 matches only at the very beginning, so this asks whether the text
    // starts with the exception's name.
    EXPECT_EQ(m_boxes.Shown().back().text.rfind("FileException\n", 0), 0u);
    EXPECT_NE(m_boxes.Shown().back().text.find("Cannot access the file."), std::string::npos);
    EXPECT_FALSE(LockFileExists());
    EXPECT_EQ(FileBytes(m_mapPath), before);
}

TEST_F(DispatcherTest, DuplicateOfAForeignTypeCircuitAddsAReferenceAndRunsNoWorker) {
    AddDefaultsAndObjects();
    // Built by hand because Dispatch has no parameter for the source. Source 4 is the type circuit
    // T1: the new aspect 20 gets a record with the same name, so two aspects then refer to one
    // object.
    MappingCall call;
    call.strProject = "P";
    call.strProjectRoot = m_folder;
    call.lAspTypeId = TC;
    call.lAspInstId = 20;
    call.lAspSrcId = 4;
    call.nCommand = CMD_DUPLICATE;
    ASSERT_EQ(dispatcher->VRNIMapping(call), TRUE);
    EXPECT_TRUE(dispatcher->calls.empty());
    const CMapList map = MapOnDisk();
    EXPECT_EQ(map.back()->m_lAspInstId, 20);
    EXPECT_EQ(map.back()->m_strName, "T1");

    // A node is copied by the worker and mapped under the copy's name.
    call.lAspTypeId = NCS;
    // The call is used again with only the type and the two ids changed; source 2 is the node N1.
    call.lAspInstId = 21;
    call.lAspSrcId = 2;
    ASSERT_EQ(dispatcher->VRNIMapping(call), TRUE);
    EXPECT_EQ(dispatcher->calls, (std::vector<std::string>{"Duplicate N1"}));
    EXPECT_EQ(MapOnDisk().back()->m_strName, "N1C");
    EXPECT_FALSE(LockFileExists());
}

TEST_F(DispatcherTest, UpdateParameterHeaderDropsEnclosingParentheses) {
    AddDefaultsAndObjects();
    // The option goes into the project's own P.INI and must be there before the dispatch that
    // builds the header.
    WritePrivateProfileStringA("EOOptions", "AbsRefDesInstanceName", "1",
                               (m_projectFolder + "/P.INI").c_str());
    dispatcher->designation = "(=A1.B2)";
    EXPECT_EQ(Dispatch(CMD_UPDATE_PARAMETER, CI, 3, "FUNCTION_CHART", "PUMP", nullptr, "(Feed)"),
              TRUE);
    // "(=A1.B2)" and "(Feed)" each lose their outer parentheses and are joined by an underscore.
    EXPECT_EQ(dispatcher->header, "=A1.B2_Feed");

    dispatcher->designation = " "; // no designation: the object's name stands in
    EXPECT_EQ(Dispatch(CMD_UPDATE_PARAMETER, CI, 3, "FUNCTION_CHART", "PUMP", nullptr, "()"), TRUE);
    // The blank designation is replaced by the object name of the call. "()" has nothing between
    // its parentheses and stays as it is.
    EXPECT_EQ(dispatcher->header, "PUMP_()");
}

TEST_F(DispatcherTest, AFailedChartWorkerGivesBackOnlyTheLockItTook) {
    AddDefaultsAndObjects();
    dispatcher->answer = FALSE;
    struct Case {
        const char* what;
        int command;
        const char* view;
        bool workerTakesLock;
    };
    const Case cases[] = {
        {"Initialize", CMD_INITIALIZE, "", false},
        {"Initialize, the worker took the lock", CMD_INITIALIZE, "", true},
        {"Update Parameter", CMD_UPDATE_PARAMETER, "NODE_FUNCTION_CHART", false},
        {"Update Parameter, the worker took the lock", CMD_UPDATE_PARAMETER, "NODE_FUNCTION_CHART",
         true},
    };
    // Each command runs twice: once with a lock file that belongs to another client, which must
    // survive, and once with a lock that the worker itself took, which must be gone afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dispatcher->chartWorkerTakesLock = c.workerTakesLock;
        if (!c.workerTakesLock) {
            // Another client is changing the map; this one only reads it.
            ASSERT_TRUE(mapfile::CreateLockFile(m_lockPath));
        }
        EXPECT_EQ(Dispatch(c.command, CI, 3, c.view), FALSE);
        EXPECT_EQ(LockFileExists(), !c.workerTakesLock);
        // Clears the other client's lock, as the worker of the next row has to take the lock
        // itself.
        mapfile::RemoveLockFile(m_lockPath);
    }
    // All four rows reached their worker: another client's lock does not keep these commands from
    // starting, since they begin by only reading the map.
    EXPECT_EQ(dispatcher->calls.size(), 4u);
}

// A delete that fails in the middle leaves the map as it was: the record of an
// object that stays is kept, and no record is left for an object that went.
TEST_F(DispatcherTest, ADeleteThatFailsInTheMiddleLeavesTheMapAsItWas) {
    AddDefaultsAndObjects();
    const auto before = FileBytes(m_mapPath);
    // Lives outside the rows so that the file opened by a prepare step stays open during the
    // delete that follows it.
    std::optional<platform::File> held;
    // The prepare steps capture by reference and run only in the loop, just before the delete of
    // their row. An empty workerCalls means that the delete must stop before the worker; a
    // lastMessage of 0 means that the message is not checked.
    const struct {
        const char* row;
        std::function<void()> prepare;
        std::vector<std::string> workerCalls;
        unsigned lastMessage;
    } rows[] = {
        {"the worker fails", [&] { dispatcher->answer = FALSE; }, {"Delete C1 Circuit Aspect"}, 0},
        {"the worker throws",
         [&] { dispatcher->throwFileError = true; },
         {"Delete C1 Circuit Aspect"},
         0},
        // Another program holds the map itself open against writers (on a full disk the
        // write fails the same way): the delete stops before Varnel is asked.
        {"the map cannot be written",
         [&] {
             // Others may still read the map but not write it, so the delete gets as far as its
             // own write and fails there.
             held.emplace(m_mapPath, platform::FileAccess::read, platform::FileShare::denyWrite,
                          platform::FileCreation::openExisting);
         },
         {},
         0},
        {"another client holds the map",
         [&] {
             // The temporary object closes the file at the end of the statement. The lock is the
             // file's existence, not an open handle.
             platform::File(m_lockPath, platform::FileAccess::write, platform::FileShare::denyNone,
                            platform::FileCreation::createAlways);
         },
         {},
         143},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // Undoes what the row before set, and must come before prepare, which sets the failure of
        // this row.
        dispatcher->answer = TRUE;
        dispatcher->throwFileError = false;
        dispatcher->calls.clear();
        m_boxes.ForgetShown();
        row.prepare();
        EXPECT_EQ(Dispatch(CMD_DELETE, CI, 3), FALSE);
        EXPECT_EQ(dispatcher->calls, row.workerCalls);
        if (row.lastMessage != 0) {
            EXPECT_EQ(LastMessageId(), row.lastMessage);
        }
        // Closes the handle on the map, so that the row after this one fails for its own reason
        // and not because the map is still held.
        held.reset();
        // Also what the next row relies on: the record of C1 must be there again to be deleted.
        EXPECT_EQ(FileBytes(m_mapPath), before);
        EXPECT_EQ(LockFileExists(), row.lastMessage == 143) << "only another's lock stays";
        platform::DeleteFile(m_lockPath);
    }
}

// The record leaves the map on disk before the worker deletes the object, while the
// worker still finds it in the list (a type circuit's users count it).
TEST_F(DispatcherTest, DeleteWritesTheRecordOutBeforeTheWorkerRuns) {
    AddDefaultsAndObjects();
    // Starts as true so that the test fails if the hook does not run; the hook sets it to false
    // and then searches the file.
    bool onDisk = true;
    dispatcher->duringDelete = [&] {
        onDisk = false;
        for (const auto& record : MapOnDisk()) {
            onDisk = onDisk || record->m_lAspInstId == 4;
        }
    };
    EXPECT_EQ(Dispatch(CMD_DELETE, TC, 4), TRUE);
    // Together with the next check: at the same moment the record was still in memory and already
    // gone from the file.
    EXPECT_TRUE(dispatcher->deleteSawRecordInList);
    EXPECT_FALSE(onDisk);
    EXPECT_FALSE(LockFileExists());
    // Loads the list from the file again, so the look-up below no longer sees the copy the worker
    // was allowed to find.
    ASSERT_TRUE(dispatcher->ReadAgainMapFile(TRUE));
    std::string name;
    EXPECT_FALSE(dispatcher->FindNameByAspInstId(4, name));
}

} // namespace
} // namespace maptest
