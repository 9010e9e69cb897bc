// Initialize.cpp - the Initialize worker: what every run does before and after its
// flow (the question, the node's chart and the tool connection, the log, the save
// and the report).
#include "charts/InitializeRun.h"

#include "charts/CommandLogHead.h"
#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "host/AspectStatus.h"
#include "mapping/MapFileLocks.h"
#include "platform/File.h"

// `mode` must be 2, 3 or 4, the values of InitializeMode; the cast does not check it. The braced
// list fills InitializeCall by position, so both orders must change together. The run is destroyed
// on return, so its lock, connection and log are given up before the caller goes on.
BOOL CVRNIMapping::VRNIInitialize(int multiTarget, const std::string& project,
                                  const std::string& root, LONG aspInstId, const std::string& name,
                                  LONG typeNo, const std::string& view, const std::string& nodeName,
                                  const std::string& progItem, const std::string& instanceName,
                                  const std::string& aspectTypeName, int mode,
                                  const std::string& eoName) {
    InitializeRun run(*this, {multiTarget, project, root, aspInstId, name, typeNo, view, nodeName,
                              progItem, instanceName, aspectTypeName,
                              static_cast<InitializeMode>(mode), eoName});
    return run.Run();
}

InitializeRun::InitializeRun(CVRNIMapping& mapping, InitializeCall call)
    : m_mapping(mapping), m_call(std::move(call)) {}

// Each step is guarded by what this run itself acquired. A Generate DB run never sets m_connected
// or m_logOpened, so the caller's connection and log stay open, but it can still hold the map lock
// here if it ended early.
InitializeRun::~InitializeRun() {
    ReleaseMapLock();
    if (m_connected) {
        m_mapping.DisconnectQdl();
    }
    if (m_logOpened) {
        CloseLogFile();
    }
}

BOOL InitializeRun::Run() {
    TraceMessage(
        ("VRNIInitialize: \nProject name: " + m_call.project + "\nProj.Root : " + m_call.root +
         "\nAsp.Type No : " + std::to_string(m_call.typeNo) + "\nAsp.Inst.Name : " + m_call.name +
         "\nViewName : " + m_call.view + "\nNodeName : " + m_call.nodeName +
         "\nPCProgNo : " + m_call.progItem + "\nInstanceName : " + m_call.instanceName)
            .c_str());
    // Reset first, so that a run that ends early does not leave the previous run's TRUE behind;
    // SaveAndReport sets it again only after a successful save.
    m_mapping.m_bInstancesTakenOut = FALSE;
    m_targetNode = m_call.typeNo == TYPE_NODE ? m_call.name : m_call.nodeName;
    if (m_call.view == GLoadString(IDS_FUNCTION_CHART_VIEW)) {
        GWarningMessage(IDM_FUNCTION_CHART_NOT_IMPLEMENTED, MB_OK);
        return TRUE;
    }
    if (m_targetNode == "0") {
        return TRUE; // a circuit that is inserted nowhere
    }
    if (IsCommand() && !Confirmed()) {
        return TRUE;
    }
    if (!platform::FileExists(QdlNodeFiles(m_call.root, m_call.project, m_targetNode).iniFile)) {
        return WithoutNodeChart();
    }
    if (OwnsConnection()) {
        // An endTrue goes through NotDone, so that a command in a selection still advances the
        // selection's counters; in the other cases NotDone just returns TRUE.
        if (const Next next = Connect(); next != Next::goOn) {
            return next == Next::endTrue ? NotDone() : FALSE;
        }
        OpenLog();
    }
    // This test comes before the one for TYPE_CIRCUIT below: a TYPE_CIRCUIT aspect with the
    // circuit aspect name is a circuit, and with another name it is handled as a DB section.
    const bool circuitFlow =
        m_call.aspectTypeName == GLoadString(IDS_CIRCUIT_ASPECT) || m_call.typeNo == TYPE_NODE;
    m_lockEscapeMessage = circuitFlow ? IDM_CHART_LOCK_ESCAPE : IDM_QDL_LOCK_ESCAPE;
    // The lock is taken before a flow deletes anything, so a busy map is found while the chart is
    // still unchanged. A deletion skips it through the short circuit and never holds the lock.
    if (ClearsUsage() && !TakeMapLock()) {
        // Another client keeps the map: the chart stays untouched.
        WriteLog(LOG_TEXT, "%s", GLoadString(m_lockEscapeMessage).c_str());
        GWarningMessage(m_lockEscapeMessage, MB_OK);
        return circuitFlow && IsCommand() ? NotDone() : FALSE;
    }
    Next next = Next::goOn;
    if (circuitFlow) {
        next = CircuitFlow();
    } else if (m_call.typeNo == TYPE_CIRCUIT) {
        next = DBSectionFlow();
    } else {
        next = DBElementFlow();
    }
    // A flow that ended early skips the save and, with it, the clearing of the collected records
    // and host statuses.
    if (next == Next::goOn) {
        next = SaveAndReport();
    }
    return EndResult(next);
}

// A selection is asked once; No ends the whole selection.
bool InitializeRun::Confirmed() {
    if (m_call.targetCount == 0) {
        return GQuestionMessage(IDM_INITIALIZE_QUESTION, MB_YESNO | MB_ICONQUESTION,
                                m_call.aspectTypeName.c_str(), m_call.eoName.c_str()) == IDYES;
    }
    if (m_mapping.m_bMultiConfirmed) {
        return true;
    }
    if (GQuestionMessage(IDM_INITIALIZE_SELECTED_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        m_mapping.m_nMultiDone = m_call.targetCount;
        return false;
    }
    m_mapping.m_bMultiConfirmed = TRUE;
    return true;
}

// The node is not in this project's tree: there is no chart to take the circuit out
// of, only the usage administration to clear.
BOOL InitializeRun::WithoutNodeChart() {
    // A deletion has nothing to do here. Otherwise the record goes first, and the host status is
    // touched only once that worked; no map lock is held on this path, so ClearRecord passes 0
    // instead of 5.
    if (!ClearsUsage()) {
        return TRUE;
    }
    if (!ClearRecord(m_call.aspInstId)) {
        GWarningMessage(IDM_CHART_LOCK_ESCAPE, MB_OK);
        return FALSE;
    }
    return ClearHostStatus(m_call.aspInstId) ? TRUE : FALSE;
}

InitializeRun::Next InitializeRun::Connect() {
    const QdlObjectFiles files = QdlNodeFiles(m_call.root, m_call.project, m_targetNode);
    if (!m_mapping.HandOverToQdl(files, QdlModeString(QdlMode::node))) {
        return Next::endFalse;
    }
    std::string progId;
    std::string version;
    if (m_call.mode == InitializeMode::deletion && !GetQdlProgId(files.iniFile, progId, version)) {
        return Next::endTrue; // a node the tool never had: nothing of it to take out
    }
    // Copies are passed, so that m_call.project and m_targetNode, which the log header prints
    // later, keep their spelling whatever the call does with its arguments.
    std::string project = m_call.project;
    std::string node = m_targetNode;
    switch (m_mapping.ConnectQdlObject(QdlMode::node, files, project, node)) {
    case QdlConnectResult::connected:
        m_connected = true;
        return Next::goOn;
    case QdlConnectResult::refused:
        // The chart cannot be had: an object about to be deleted stays with its
        // record, or the chart would keep an instance of an object that is gone.
        return m_call.mode == InitializeMode::deletion ? Next::endFalse : Next::endTrue;
    case QdlConnectResult::failed:
        break;
    }
    return Next::endFalse;
}

void InitializeRun::OpenLog() {
    ReadLogSwitch();
    m_mapping.m_nLogOpened = OpenLogFile();
    m_mapping.m_bBatchMode = IsBatchMode();
    m_logOpened = true;
}

// Written once per circuit but once per DB flow: a node with three circuits gets three heads, a DB
// section with three elements gets one.
void InitializeRun::WriteHeader(const char* flowHeading) {
    const bool generateDB = m_call.mode == InitializeMode::generateDB;
    WriteCommandLogHead({m_call.project, m_call.name, m_call.aspectTypeName,
                         generateDB ? "See above" : "Initialize", m_call.view, m_targetNode, true});
    WriteTargetAspectType(true, "");
    WriteLog(LOG_TEXT, "%s", flowHeading);
}

void InitializeRun::WriteFlowEnd(const char* flowEnd) {
    WriteLog(LOG_TEXT, "%s", flowEnd);
    WriteLog(LOG_TEXT, "Initialize finished without errors \n");
    WriteLogTime();
    WriteLog(LOG_TEXT, "\n\n");
}

InitializeRun::Next InitializeRun::SaveAndReport() {
    if (!m_mapping.m_IQDL.SaveODB()) {
        GErrorMessage(IDM_ODB_NOT_SAVED, MB_OK);
        return Next::endFalse;
    }
    // Only now are the deletions in the chart on disk; until the save, m_instancesDeleted speaks
    // only of the open chart.
    m_mapping.m_bInstancesTakenOut = m_instancesDeleted ? TRUE : FALSE;
    if (const Next next = ClearSavedUsage(); next != Next::goOn) {
        return next;
    }
    // The counter moves only for a selection. With targetCount 3 and two aspects already
    // processed, it goes from 2 to 3 and this call is the last; with targetCount 0 the short
    // circuit leaves it alone.
    const bool lastOfSelection =
        m_call.targetCount == 0 || ++m_mapping.m_nMultiDone == m_call.targetCount;
    // A true result from ReportSelectionNotAllDone suppresses the done message, so the user gets
    // one closing message and not two.
    if (lastOfSelection && IsCommand() &&
        (m_call.targetCount == 0 || !m_mapping.ReportSelectionNotAllDone(m_call.targetCount))) {
        GInfoMessage(IDM_INITIALIZE_DONE, MB_OK);
    }
    return Next::endTrue;
}

// The not-done count is raised before the comparison, so the closing report already includes this
// aspect. If the last of three is refused, m_nMultiDone goes from 2 to 3 and the report comes from
// here, because SaveAndReport is not reached.
BOOL InitializeRun::NotDone() {
    if (IsCommand() && m_call.targetCount > 0) {
        ++m_mapping.m_nMultiNotDone;
        if (++m_mapping.m_nMultiDone == m_call.targetCount) {
            m_mapping.ReportSelectionNotAllDone(m_call.targetCount);
        }
    }
    return TRUE;
}

// The "0" texts mark the circuit as inserted nowhere; Run ends at once for a node name of "0". The
// last argument depends on whether this run holds the map lock.
bool InitializeRun::ClearRecord(LONG id) {
    return m_mapping.UpdateMapRecord(id, "0", "0", "0", m_holdsMapLock ? 5 : 0) != FALSE;
}

bool InitializeRun::TakeMapLock() {
    m_holdsMapLock = m_mapping.ReadAgainMapFile(FALSE) != FALSE;
    return m_holdsMapLock;
}

// Clearing m_holdsMapLock makes a second call do nothing, which the destructor relies on after
// ClearSavedUsage has released the lock. The mapping's own flag must be reset along with the lock
// file.
void InitializeRun::ReleaseMapLock() {
    if (m_holdsMapLock) {
        mapfile::RemoveLockFile(m_mapping.m_szLockFileName);
        m_mapping.m_bHoldsMapLock = FALSE;
        m_holdsMapLock = false;
    }
}

// Runs after the save, so a failure here does not bring the instances back. The first failure ends
// the run; on the early returns for records the destructor releases the lock.
InitializeRun::Next InitializeRun::ClearSavedUsage() {
    auto notCleared = [this] {
        GWarningMessage(m_lockEscapeMessage, MB_OK);
        // Names the aspect the run was started for, not the record that failed: for a node this is
        // the node's name.
        WriteLog(LOG_TEXT, "\n%s        -OK, Usage Administration Could not be Cleared",
                 m_call.name.c_str());
        return Next::endFalse;
    };
    for (const LONG id : m_recordsToClear) {
        if (!ClearRecord(id)) {
            return notCleared();
        }
    }
    // For a DB section the list holds its elements; for a single DB element it stays empty and
    // m_call.aspInstId alone says which one is meant.
    if (m_clearsDBRecords &&
        !m_mapping.RecordDBTCInstances(m_call.aspInstId, m_dbElementsToClear, "0")) {
        return notCleared();
    }
    // The last record is written by now, so other clients need not wait for the map while the host
    // is updated.
    ReleaseMapLock();
    for (const LONG id : m_statusesToClear) {
        if (!ClearHostStatus(id)) {
            return Next::endFalse;
        }
    }
    return Next::goOn;
}

bool InitializeRun::ClearHostStatus(LONG id) {
    return m_mapping.m_Host.UpdateAspectStatus(id, kNotInsertedStatus) != FALSE;
}
