// UpdateParameter.cpp - VRNIUpdateParameter: the symbol values of circuits brought up
// to date with the host's data. Asks once, takes the map's lock, updates all
// circuits of the project, the circuits of a node in the node's chart, one circuit
// in its node's chart or in its own chart, and sums up at the end (of the series,
// when the host selected several aspects).
#include "mapping/VRNIMapping.h"

#include "charts/CommandLogHead.h"
#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "charts/SymbolValues.h"
#include "charts/ViewName.h"
#include "common/EOOptions.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "common/SuiteDirectories.h"
#include "platform/AsciiText.h"
#include "platform/File.h"

#include <algorithm>

namespace {

// Turns an option into the word shown in the confirmation questions.
std::string Switch(BOOL on) {
    return GLoadString(on ? IDS_SWITCH_ON : IDS_SWITCH_OFF);
}

std::string LogFilePath() {
    return GetTempDirectory() + "\\" + GLoadString(IDS_LOG_FILE);
}

} // namespace

// The outcome travels on two ways. The return value is FALSE for an error that ends the command
// without a summary, while m_nProblems carries the count for the summary: 0 for none, a positive
// number of problems, or -1 when nothing could be processed. Declining the question also returns
// TRUE.
BOOL CVRNIMapping::VRNIUpdateParameter(int multiTarget, const std::string& project,
                                       const std::string& root, LONG aspInstId,
                                       const std::string& name, LONG typeNo,
                                       const std::string& view, const std::string& nodeName,
                                       const std::string& progItem, const std::string& instanceName,
                                       const std::string& header, const std::string& aspectTypeName,
                                       const std::string& eoName) {
    m_nProblems = 0;
    // The host's references may have changed since the last command.
    m_SymbolValues.ForgetParameterReferences();
    TraceMessage(("VRNIUpdateParameter: \nProject name: " + project + "\nProj.Root : " + root +
                  "\nEobAspInstId : " + std::to_string(aspInstId) +
                  "\nAsp.Type No : " + std::to_string(typeNo) + "\nAsp.Inst.Name : " + name)
                     .c_str());
    CEOOptions options;
    options.SetPath(root, project);
    // The stored options are negative, "do not update", so 0 turns into TRUE here and the rest of
    // the code works with the positive sense.
    const BOOL dependent = options.GetNotUpdateDependentSymbols() == 0 ? TRUE : FALSE;
    const BOOL connections = options.GetNotUpdateTCConnections() == 0 ? TRUE : FALSE;

    if (typeNo == TYPE_PROJECT_DEFAULTS && IsView(view, IDS_NODE_FUNCTION_CHART_VIEW)) {
        GWarningMessage(IDM_NODE_FUNCTION_CHART_NOT_IMPLEMENTED, MB_OK);
        return TRUE;
    }
    // The question comes before the map is read again and locked, so a user who takes long to
    // answer does not keep other clients waiting, and a refusal has no lock to give back.
    if (!ConfirmUpdateParameter(multiTarget, aspectTypeName, eoName, dependent, connections,
                                options.GetPath())) {
        return TRUE;
    }
    if (!ReadAgainMapFile(FALSE)) {
        // Nothing was updated: the log and the end of a selection say so.
        LogText(GLoadString(IDM_LOCK_ESCAPE));
        GWarningMessage(IDM_LOCK_ESCAPE, MB_OK);
        // With -1 the summary stays silent for a single target, as the user has just been warned,
        // and counts one aspect not done in a series.
        m_nProblems = -1;
        SummarizeUpdateParameter(multiTarget, typeNo);
        return TRUE;
    }

    WriteLog(LOG_ENTER, "VRNIUpdateParameter");
    WriteCommandLogHead({project, eoName, aspectTypeName, "Update Parameter", view, nodeName});
    WriteTargetAspectType(!IsView(view, IDS_FUNCTION_CHART_VIEW), aspectTypeName);

    BOOL result = TRUE;
    switch (typeNo) {
    case TYPE_PROJECT_DEFAULTS:
        // The project run goes ahead without this command's lock. Its return value is a count of
        // problems, not a success flag, so result stays TRUE and the summary follows.
        ReleaseMapLock();
        m_nProblems = UpdateParAllCircuit(project, root, dependent, connections);
        break;
    case TYPE_NODE:
        result = UpdateParameterOfNode(project, root, name, view, dependent, connections, eoName);
        break;
    case TYPE_CIRCUIT:
    case TYPE_TYPE_CIRCUIT:
        // In any view but the node function chart the circuit is updated in its own chart, where
        // the instances keep their names.
        if (!IsView(view, IDS_NODE_FUNCTION_CHART_VIEW)) {
            result = UpdateParameterOfCircuit(project, root, aspInstId, name, aspectTypeName,
                                              dependent, connections);
            break;
        }
        m_strCircuit = name;
        // Passing circuitInNode for both caller kinds makes UpdateParOneNFC open the connection
        // and close it again by itself. The header argument serves as the new instance name.
        result = UpdateParOneNFC(project, root, aspInstId, view, nodeName, progItem, instanceName,
                                 header, aspectTypeName, CallerKind::circuitInNode, dependent,
                                 connections, eoName, CallerKind::circuitInNode);
        // For these two aspects UpdateParOneNFC returns before it reaches UpdateMapRecord, so the
        // map file is written here. A failed write turns the result to FALSE and so drops the
        // summary.
        if ((aspectTypeName == GLoadString(IDS_DBELEMENT_ASPECT) ||
             aspectTypeName == GLoadString(IDS_DBSECTION_ASPECT)) &&
            !WriteMapFile(FALSE)) {
            result = FALSE;
        }
        break;
    default:
        LogText(GFormatMessage(IDM_BAD_ASPECT_TYPE_NUMBER, static_cast<int>(typeNo)));
        GErrorMessage(IDM_BAD_ASPECT_TYPE_NUMBER, MB_OK, static_cast<int>(typeNo));
        result = FALSE;
        break;
    }
    // The lock this command took goes with it, whichever way it ends: a lock file left
    // behind would hold up every later change of the map, by any client.
    ReleaseHeldMapLock();
    // After FALSE no summary is shown, as it could report a success that did not happen.
    if (result == TRUE) {
        SummarizeUpdateParameter(multiTarget, typeNo);
    }
    WriteLog(LOG_LEAVE, "VRNIUpdateParameter");
    return result;
}

// Returns TRUE to go on. A single target is asked about each time with its aspect and object
// names; a series is asked once, with only the two switches, and the answer is kept in
// m_bMultiConfirmed.
BOOL CVRNIMapping::ConfirmUpdateParameter(int multiTarget, const std::string& aspectTypeName,
                                          const std::string& eoName, BOOL dependent,
                                          BOOL connections, const std::string& optionsFile) {
    const std::string dependentText = Switch(dependent);
    const std::string connectionsText = Switch(connections);
    // The preset answer is what lets the later aspects of a confirmed series pass without a
    // question: neither branch below runs for them.
    int answer = IDOK;
    if (multiTarget == 0) {
        LogText(GFormatMessage(IDM_UPDATE_PARAMETER_QUESTION, aspectTypeName.c_str(),
                               eoName.c_str(), dependentText.c_str(), connectionsText.c_str()));
        answer = GWarningMessage(IDM_UPDATE_PARAMETER_QUESTION, MB_OKCANCEL | MB_ICONEXCLAMATION,
                                 aspectTypeName.c_str(), eoName.c_str(), dependentText.c_str(),
                                 connectionsText.c_str());
    } else if (!m_bMultiConfirmed) {
        answer = GWarningMessage(IDM_UPDATE_PARAMETER_SELECTED_QUESTION,
                                 MB_OKCANCEL | MB_ICONEXCLAMATION, dependentText.c_str(),
                                 connectionsText.c_str());
        m_bMultiConfirmed = answer == IDOK ? TRUE : FALSE;
    }
    if (answer == IDOK) {
        return TRUE;
    }
    GInfoMessage(IDM_OPTIONS_HINT, MB_OK, optionsFile.c_str());
    if (multiTarget > 0) {
        // A refused series is marked as run through. With 5 targets the count becomes 5, so a
        // further summary without a reset would make it 6 and miss the closing question, which
        // needs exactly 5.
        m_nMultiDone = multiTarget;
    }
    return FALSE;
}

// A single target is summed up at once; in a series each call adds to the totals and only the last
// one speaks. Three targets with 2, -1 and 0 problems give 2 problems in total, 1 not done and 3
// done, and the third call closes the series.
void CVRNIMapping::SummarizeUpdateParameter(int multiTarget, LONG typeNo) {
    if (multiTarget == 0) {
        AskToInspectLog(m_nProblems, typeNo);
        return;
    }
    // A target whose tool or map could not be had counts -1 problems: none to add, but
    // one aspect not processed.
    m_nMultiProblems += std::max(m_nProblems, 0);
    if (m_nProblems < 0) {
        ++m_nMultiNotDone;
    }
    ++m_nMultiDone;
    // The order of the two tests matters: ReportSelectionNotAllDone is called only once the last
    // target is counted, and when it returns true the question about the log is left out.
    if (m_nMultiDone == multiTarget && !ReportSelectionNotAllDone(multiTarget)) {
        AskToInspectLog(m_nMultiProblems, typeNo);
    }
}

// Zero problems give the message of success, a negative number gives nothing, and a positive one
// offers the log in the editor.
void CVRNIMapping::AskToInspectLog(int problems, LONG typeNo) {
    if (problems == 0) {
        GInfoMessage(IDM_UPDATE_PARAMETER_DONE, MB_OK);
        return;
    }
    // A negative count comes from a refused connection, a locked map or a missing node, not from a
    // finished run, so neither success nor a number of problems would be true.
    if (problems < 0) {
        return;
    }
    const std::string count = std::to_string(problems);
    const std::string temp = GetTempDirectory();
    LogText(GFormatMessage(typeNo == TYPE_PROJECT_DEFAULTS ? IDM_POTENTIAL_PROBLEMS_QUESTION
                                                           : IDM_UPDATE_PARAMETER_PROBLEMS_QUESTION,
                           count.c_str(), temp.c_str()));
    WriteLog(LOG_LEAVE, "VRNIUpdateParameter");
    // The editor shows the whole log: it is closed first.
    CloseLogFile();
    if (GWarningMessage(IDM_UPDATE_PARAMETER_PROBLEMS_QUESTION, MB_YESNO | MB_ICONQUESTION,
                        count.c_str(), temp.c_str()) == IDYES) {
        ShowInEditor(LogFilePath());
    }
}

// Updates the node's circuits one after another in the node's chart. A circuit that fails does not
// stop the others and does not make the result FALSE; it is added to m_nProblems, so the caller
// still shows the summary.
BOOL CVRNIMapping::UpdateParameterOfNode(const std::string& project, const std::string& root,
                                         const std::string& name, const std::string& view,
                                         BOOL dependent, BOOL connections,
                                         const std::string& eoName) {
    // This view is known but not supported: a warning and TRUE. A view that is neither this one
    // nor the node function chart is an error and returns FALSE.
    if (IsView(view, IDS_NODE_STRUCTURE_FUNCTION_CHART_VIEW)) {
        GWarningMessage(IDM_NODE_STRUCTURE_FUNCTION_CHART_NOT_IMPLEMENTED, MB_OK);
        return TRUE;
    }
    if (!IsView(view, IDS_NODE_FUNCTION_CHART_VIEW)) {
        GErrorMessage(IDM_VIEW_NOT_FOUND, MB_OK, view.c_str());
        return FALSE;
    }
    LONG circuitTypeId = 0;
    if (!m_Host.SearchCirTypeId(circuitTypeId)) {
        GErrorMessage(IDM_ASPECT_TYPE_ID_NOT_SELECTED, MB_OK);
        return FALSE;
    }
    TraceMessage(("VRNIUpdateParameter: Circuit Type Id is  " + std::to_string(circuitTypeId) + " ")
                     .c_str());
    CEOOptions options;
    options.SetPath(root, project);
    // The records change while the node's circuits are renamed: their places are
    // taken first.
    std::vector<CMapParam> circuits;
    for (const auto& record : m_MapList) {
        // Both the type number and the type id found by the host must match, so records of other
        // aspect types are passed over. Node names are compared without regard to case.
        if (record->m_lAspTypeNo == TYPE_CIRCUIT && record->m_lAspTypeId == circuitTypeId &&
            platform::EqualNoCase(record->m_strNodeName, name)) {
            // The whole record is copied, so the names used in the loop below stay as they were
            // even when UpdateParOneNFC changes the map's own record.
            circuits.push_back(*record);
        }
    }
    int notUpdated = 0;
    for (const CMapParam& circuit : circuits) {
        std::string newName;
        // Unlike a failed update, a name that cannot be made ends the whole run. Circuits already
        // handled keep their changes, and no summary follows.
        if (!m_SymbolValues.MakeInstanceName(circuit.m_lAspInstId, options, newName)) {
            return FALSE;
        }
        TraceMessage(("VRNIUpdateParameter: NewCirInstanceName is  " + newName + " ").c_str());
        m_strCircuit = circuit.m_strName;
        const std::string aspectTypeName = GLoadString(IDS_CIRCUIT_ASPECT);
        // With nodeCircuits each circuit gets its own connection, opened and closed within this
        // call, so one failure leaves no open connection to the next circuit.
        if (!UpdateParOneNFC(project, root, circuit.m_lAspInstId, view, circuit.m_strNodeName,
                             circuit.m_strPCProgItem, circuit.m_strInstanceName, newName,
                             aspectTypeName, CallerKind::nodeCircuits, dependent, connections,
                             eoName, CallerKind::nodeCircuits)) {
            TraceMessage("VRNIUpdateParameter: error in UpdateParNFC for NODE");
            ++notUpdated;
        }
    }
    // A circuit that could not be updated is a problem of the run: the summary offers
    // the log instead of reporting a success.
    if (notUpdated > 0) {
        // A leftover -1 must not swallow a failure: with -1 and 2 circuits not updated the result
        // is 2, not 1. With 3 problems and 1 such circuit it is 4.
        m_nProblems = std::max(m_nProblems, 0) + notUpdated;
    }
    return TRUE;
}

// An empty optional means connected and go on; a filled one holds the value the caller has to
// return at once. Callers must test the optional itself, because a failed connection gives one
// that is filled with FALSE.
std::optional<BOOL> CVRNIMapping::ConnectForUpdate(QdlMode mode, const std::string& root,
                                                   std::string project, std::string object) {
    switch (ConnectQdl(mode, root, project, object)) {
    case QdlConnectResult::refused:
        // The user was told; no summary follows.
        m_nProblems = -1;
        return TRUE;
    case QdlConnectResult::failed:
        return FALSE;
    case QdlConnectResult::connected:
        break;
    }
    return std::nullopt;
}

// Updates the circuit in its own chart over one connection: first the symbol values, then the
// source code. KeepNames leaves the instance names alone, unlike the update in a node's chart.
BOOL CVRNIMapping::UpdateParameterOfCircuit(const std::string& project, const std::string& root,
                                            LONG aspInstId, const std::string& name,
                                            const std::string& aspectTypeName, BOOL dependent,
                                            BOOL connections) {
    if (const auto refused = ConnectForUpdate(QdlMode::circuit, root, project, name)) {
        return *refused;
    }
    m_nProblems = 0;
    m_strCircuit = name;
    auto failed = [this] {
        // The connection is closed before the message box opens, so it is not held for as long as
        // the message stands on the screen.
        DisconnectQdl();
        LogText(GLoadString(IDM_CIRCUIT_UPDATE_PARAMETER_FAILED));
        GErrorMessage(IDM_CIRCUIT_UPDATE_PARAMETER_FAILED, MB_OK);
        return FALSE;
    };
    if (aspectTypeName == GLoadString(IDS_CIRCUIT_ASPECT)) {
        if (!UpdateParOneCircuit(dependent, connections, 0, 0, InstanceNaming::KeepNames(),
                                 aspInstId, nullptr)) {
            return failed();
        }
    } else {
        // For a DB section or element the symbols to update are those of the DB elements below it,
        // so their list is fetched first.
        DBElementList elements;
        if (!DBElementsBelow(aspInstId, elements)) {
            // DBElementsBelow shows its own messages when the type or the elements cannot be
            // found, so the general failure message is not added to them.
            DisconnectQdl();
            return FALSE;
        }
        if (!UpdateParOneCircuit(dependent, connections, 0, 0, InstanceNaming::KeepNames(),
                                 aspInstId, &elements)) {
            return failed();
        }
    }
    // The code is generated while the circuit is still connected, and after its symbols were
    // updated, so that it is made from the new values. A failure here gives only a warning: the
    // values are already in the chart and the method still returns TRUE.
    if (!GenerateCircuitCode(root, project, name)) {
        LogText(GLoadString(IDM_CIRCUIT_SOURCE_NO_ASPECT_DATA));
        GWarningMessage(IDM_CIRCUIT_SOURCE_NOT_GENERATED, MB_OK);
    }
    DisconnectQdl();
    return TRUE;
}

// The connected circuit's source code made anew: the old one goes first, so that a
// failed generation leaves none behind.
BOOL CVRNIMapping::GenerateCircuitCode(const std::string& root, const std::string& project,
                                       const std::string& circuit) {
    // The existence test avoids a delete call for a circuit whose code was not generated before.
    const std::string source = QdlCircuitFiles(root, project, circuit).sourceFile;
    if (platform::FileExists(source)) {
        platform::DeleteFile(source);
    }
    return m_IQDL.GenerateCode();
}

// The DB elements below the control designation of a DB section or element.
BOOL CVRNIMapping::DBElementsBelow(LONG aspInstId, DBElementList& elements) {
    // Works in three steps that build on each other: the host gives the type id of DB elements,
    // the aspect's reference gives the designation, and both together filter the host's tree. On
    // FALSE the caller must not use the lists.
    LONG dbeTypeId = 0;
    if (!m_Host.SearchDBETypeId(dbeTypeId)) {
        LogText(GLoadString(IDM_ASPECT_TYPE_ID_NOT_SELECTED));
        GErrorMessage(IDM_ASPECT_TYPE_ID_NOT_SELECTED, MB_OK);
        return FALSE;
    }
    std::string designation;
    if (!m_SymbolValues.GetValueFromAbsRefDesign(1, aspInstId, "", designation)) {
        return FALSE;
    }
    // A search that succeeds but finds nothing is treated as a failure too, so after TRUE the list
    // of ids holds at least one entry.
    if (!m_Host.GetEOFilterTree(aspInstId, dbeTypeId, designation, elements.ids, elements.texts) ||
        elements.ids.empty()) {
        LogText(GLoadString(IDM_DBELEMENTS_NOT_SELECTED));
        GErrorMessage(IDM_DBELEMENTS_NOT_SELECTED, MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CVRNIMapping::GetValueFromAbsRefDesign(int mode, LONG aspInstId, const std::string& symbolName,
                                            std::string& value) {
    // Only hands the call on to m_SymbolValues, so this class keeps no logic of its own for
    // designations.
    return m_SymbolValues.GetValueFromAbsRefDesign(mode, aspInstId, symbolName, value);
}
