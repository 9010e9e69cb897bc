// LocateCircuit.cpp - VRNILocateCircuit: the circuits of a node, or one circuit or DB
// section, inserted into the function chart of the node that owns them, with their
// usage recorded and their parameters updated; summed up at the end (of the series,
// when the host selected several aspects).
#include "charts/CircuitInsertion.h"
#include "charts/CommandLogHead.h"

#include "charts/QdlAutomation.h"
#include "charts/SymbolValues.h"
#include "common/EOOptions.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "common/SuiteDirectories.h"

#include <optional>
#include <vector>

namespace {

// The targets of one call: aspect instance ids with their control designations.
struct LocateTargets {
    std::vector<LONG> ids;
    std::vector<std::string> designations;
};

class LocateRun {
public:
    LocateRun(CVRNIMapping& mapping, int targetCount) : m(mapping), m_targetCount(targetCount) {}
    // The connection this run made is ended and the log it opened closed on every way
    // out.
    ~LocateRun() {
        if (m_connected) {
            m.DisconnectQdl();
        }
        if (m_logOpened) {
            WriteLog(LOG_LEAVE, "VRNILocateCircuit");
            CloseLogFile();
        }
    }
    LocateRun(const LocateRun&) = delete;
    LocateRun& operator=(const LocateRun&) = delete;

    bool Confirmed(const std::string& aspectTypeName, const std::string& eoName);
    void OpenLog(const std::string& project, const std::string& eoName,
                 const std::string& aspectTypeName, const std::string& view,
                 const std::string& targetNode, LONG typeNo);
    bool FindNode(LONG aspInstId, const std::string& project, const std::string& root,
                  const std::string& eoName, std::string& designation);
    std::optional<BOOL> Connect();
    bool FindTargets(LONG aspInstId, LONG typeNo, const std::string& designation,
                     LocateTargets& targets);
    bool InsertAll(const LocateTargets& targets);
    void Summarize();
    // The chart could not be had: this aspect of a selection counts as processed but
    // not done, and the selection's end says so.
    void NotDone();

private:
    // The text of warning 80 with the count, or of information 210 without problems.
    static std::string SummaryText(int problems);

    CVRNIMapping& m;
    int m_targetCount;
    InsertionSettings m_settings;
    InsertionState m_state;
    bool m_connected = false;
    bool m_logOpened = false;
    bool m_notDone = false;
};

// A selection is asked once; No ends the whole selection.
bool LocateRun::Confirmed(const std::string& aspectTypeName, const std::string& eoName) {
    if (m_targetCount == 0) {
        return GQuestionMessage(IDM_LOCATE_CIRCUIT_QUESTION, MB_YESNO | MB_ICONQUESTION,
                                aspectTypeName.c_str(), eoName.c_str()) == IDYES;
    }
    if (m.m_bMultiConfirmed) {
        return true;
    }
    if (GQuestionMessage(IDM_LOCATE_CIRCUIT_SELECTED_QUESTION, MB_YESNO | MB_ICONQUESTION) !=
        IDYES) {
        m.m_nMultiDone = m_targetCount;
        return false;
    }
    m.m_bMultiConfirmed = TRUE;
    return true;
}

void LocateRun::OpenLog(const std::string& project, const std::string& eoName,
                        const std::string& aspectTypeName, const std::string& view,
                        const std::string& targetNode, LONG typeNo) {
    ReadLogSwitch();
    m.m_nLogOpened = OpenLogFile();
    m.m_bBatchMode = IsBatchMode();
    m_logOpened = true;
    WriteCommandLogHead({project, eoName, aspectTypeName, "Generate PC", view, targetNode});
    WriteTargetAspectType(typeNo == TYPE_NODE, aspectTypeName);
    WriteLog(LOG_ENTER, "VRNILocateCircuit");
}

// The node whose designation leads the object's own, and the options of the run.
bool LocateRun::FindNode(LONG aspInstId, const std::string& project, const std::string& root,
                         const std::string& eoName, std::string& designation) {
    LONG nodeTypeId = 0;
    LONG nodeAspInstId = 0;
    if (!m.GetValueFromAbsRefDesign(1, aspInstId, "", designation) ||
        !m.FindAspTypeIdByName(GLoadString(IDS_NODE_ASPECT), nodeTypeId) ||
        !m.FindParentNode(designation, nodeTypeId, nodeAspInstId, m_settings.node)) {
        return false;
    }
    m_settings.project = project;
    m_settings.root = root;
    m_settings.eoName = eoName;
    CEOOptions options;
    options.SetPath(root, project);
    m_settings.updateDependentSymbols = options.GetNotUpdateDependentSymbols() == 0 ? TRUE : FALSE;
    m_settings.updateConnections = options.GetNotUpdateTCConnections() == 0 ? TRUE : FALSE;
    m_settings.absRefDesInstanceName = options.GetAbsRefDesInstanceName() != 0;
    return true;
}

// The command's result when the node's chart cannot be had; nothing when it is
// connected, locked and ready for circuits with virtual connections.
std::optional<BOOL> LocateRun::Connect() {
    // The tool may give project and node back in upper case: the run keeps its own.
    std::string project = m_settings.project;
    std::string node = m_settings.node;
    switch (m.ConnectQdl(QdlMode::node, m_settings.root, project, node)) {
    case QdlConnectResult::connected:
        m_connected = true;
        break;
    case QdlConnectResult::refused:
        return TRUE;
    case QdlConnectResult::failed:
        return FALSE;
    }
    if (!m.m_IQDL.VirtualConnectionsInNM(true)) {
        GErrorMessage(IDM_NODE_MODE_VIRTUAL_CONNECTIONS_FAILED, MB_OK);
        m.ShowQdlReason();
        return FALSE;
    }
    if (!m.m_IQDL.KeepPCDBConnAsVirtConn(true)) {
        GErrorMessage(IDM_PCDB_VIRTUAL_CONNECTIONS_FAILED, MB_OK);
        m.ShowQdlReason();
        return FALSE;
    }
    return std::nullopt;
}

// A node's targets are the circuit aspects below it, in the host's order. Any other
// aspect is its own one target.
bool LocateRun::FindTargets(LONG aspInstId, LONG typeNo, const std::string& designation,
                            LocateTargets& targets) {
    LONG circuitTypeId = 0;
    if (!m.m_Host.SearchCirTypeId(circuitTypeId)) {
        WriteLog(LOG_TEXT, "%s", GLoadString(IDM_ASPECT_TYPE_ID_NOT_SELECTED).c_str());
        GErrorMessage(IDM_ASPECT_TYPE_ID_NOT_SELECTED, MB_OK);
        return false;
    }
    if (typeNo != TYPE_NODE) {
        targets.ids = {aspInstId};
        targets.designations = {designation};
        return true;
    }
    if (!m.m_Host.GetEOFilterTree(aspInstId, circuitTypeId, designation, targets.ids,
                                  targets.designations)) {
        WriteLog(LOG_TEXT, "%s", GLoadString(IDM_DBELEMENTS_NOT_SELECTED).c_str());
        WriteLogTime();
        GErrorMessage(IDM_DBELEMENTS_NOT_SELECTED, MB_OK);
        return false;
    }
    // A node the host selected alone is a series of its own circuits, summed up after
    // the last of them. A node of a selection is one call of the host's series: its
    // counter goes on counting the selected aspects, else the series would end early.
    if (m_targetCount == 0) {
        m_targetCount = static_cast<int>(targets.ids.size());
        m.m_nMultiDone = m_targetCount - 1;
        m.m_nMultiProblems = 0;
    }
    return true;
}

bool LocateRun::InsertAll(const LocateTargets& targets) {
    for (std::size_t i = 0; i < targets.ids.size(); ++i) {
        const std::string designation =
            i < targets.designations.size() ? targets.designations[i] : std::string();
        if (InsertCircuit(m, m_settings, m_state, targets.ids[i], designation) ==
            InsertionResult::failed) {
            return false;
        }
    }
    return true;
}

// One aspect is summed up at once; a series (a selection, or the circuits of a node)
// logs each call's outcome and shows the sum after its last call.
void LocateRun::Summarize() {
    int problems = m_state.problems;
    bool last = true;
    if (m_targetCount > 0) {
        if (!m_notDone) {
            WriteLog(LOG_TEXT, "%s", SummaryText(m_state.problems).c_str());
        }
        m.m_nMultiProblems += m_state.problems;
        last = ++m.m_nMultiDone == m_targetCount;
        problems = m.m_nMultiProblems;
    }
    bool inspect = false;
    if (last && problems > 0) {
        if (m_targetCount == 0) {
            WriteLog(LOG_TEXT, "%s", SummaryText(problems).c_str());
        }
        inspect =
            GWarningMessage(IDM_POTENTIAL_PROBLEMS_QUESTION, MB_YESNO | MB_ICONQUESTION,
                            std::to_string(problems).c_str(), GetTempDirectory().c_str()) == IDYES;
    } else if (last && m_targetCount > 0 && m.m_nMultiNotDone > 0) {
        m.ReportSelectionNotAllDone(m_targetCount);
    } else if (last && m_targetCount == 0 && m_state.withoutCircuitAspect > 0) {
        GInfoMessage(IDM_OBJECTS_WITHOUT_CIRCUIT, MB_OK,
                     std::to_string(m_state.withoutCircuitAspect).c_str());
    } else if (last) {
        GInfoMessage(IDM_LOCATE_CIRCUIT_DONE, MB_OK);
    }
    WriteLog(LOG_LEAVE, "VRNILocateCircuit");
    WriteLog(LOG_TEXT, "\n\n");
    CloseLogFile();
    m_logOpened = false;
    // The editor shows the whole log: it is closed first.
    if (inspect) {
        m.ShowInEditor(GetTempDirectory() + "\\" + GLoadString(IDS_LOG_FILE));
    }
}

void LocateRun::NotDone() {
    if (m_targetCount == 0) {
        return; // one aspect: warning 20 said it
    }
    ++m.m_nMultiNotDone;
    m_notDone = true;
    Summarize();
}

std::string LocateRun::SummaryText(int problems) {
    if (problems == 0) {
        return GLoadString(IDM_LOCATE_CIRCUIT_DONE);
    }
    return GFormatMessage(IDM_POTENTIAL_PROBLEMS_QUESTION, std::to_string(problems).c_str(),
                          GetTempDirectory().c_str());
}

} // namespace

BOOL CVRNIMapping::VRNILocateCircuit(int multiTarget, const std::string& project,
                                     const std::string& root, LONG aspInstId,
                                     const std::string& name, LONG typeNo, const std::string& view,
                                     const std::string& nodeName, const std::string&,
                                     const std::string&, const std::string&,
                                     const std::string& aspectTypeName, std::string*,
                                     const std::string& eoName) {
    TraceMessage(("VRNILocateCircuit: \nProject name: " + project + "\nProj.Root : " + root +
                  "\nEobAspInstId : " + std::to_string(aspInstId) +
                  "\nAsp.Type No : " + std::to_string(typeNo) + "\nAsp.Inst.Name : " + name)
                     .c_str());
    LocateRun run(*this, multiTarget);
    if (!run.Confirmed(aspectTypeName, eoName)) {
        return TRUE;
    }
    m_nProblems = 0;
    // The host's references may have changed since the last command.
    m_SymbolValues.ForgetParameterReferences();
    // The node the record names: a node is its own; a circuit not yet inserted names
    // none ("0") until the host's designations have been asked.
    run.OpenLog(project, eoName, aspectTypeName, view, typeNo == TYPE_NODE ? name : nodeName,
                typeNo);
    std::string designation;
    if (!run.FindNode(aspInstId, project, root, eoName, designation)) {
        return FALSE;
    }
    if (const std::optional<BOOL> ended = run.Connect()) {
        if (*ended) {
            run.NotDone(); // the tool was kept by another client
        }
        return *ended;
    }
    LocateTargets targets;
    if (!run.FindTargets(aspInstId, typeNo, designation, targets) || !run.InsertAll(targets)) {
        return FALSE;
    }
    run.Summarize();
    return TRUE;
}
