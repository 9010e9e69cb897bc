// GenerateDB.cpp - VRNIGenerateDB: the DB type circuit instances of a DB section (or
// circuit) made anew for its DB elements, in the chart of its parent node or in its
// own chart; asks once, logs every step and sums up at the end (of the series, when
// the host selected several aspects).
#include "mapping/VRNIMapping.h"

#include "charts/ChartLoopMessages.h"
#include "charts/CommandLogHead.h"
#include "charts/QdlAutomation.h"
#include "charts/SymbolValues.h"
#include "charts/ViewName.h"
#include "common/ResourceIds.h"
#include "common/SuiteDirectories.h"
#include "platform/File.h"

#include <algorithm>

namespace {

// Makes the DB type circuit instances of an aspect anew, in its parent node's chart or in its own.
// Control runs from the confirmation through the log head into one of two branches, and both end
// in the same summary with their own wording. They share m_nProblems, reset for each command,
// while m_nMultiDone, m_nMultiProblems and m_bMultiConfirmed carry a series from command to
// command. Once the enter record is written, each way out must write the leave record exactly
// once, and before the log is closed.
void LeaveLog() {
    WriteLog(LOG_LEAVE, "VRNIGenerateDB");
    WriteLog(LOG_TEXT, "\n\n");
}

// In a node's chart a single command and a series ask the same question about problems; in the own
// chart they differ. The done text goes only to the log of a series, as the box shows
// IDM_GENERATE_DB_DONE either way.
constexpr CVRNIMapping::GenerateDBSummaryTexts kNodeChartSummary{
    IDM_GENERATE_DB_PROBLEMS_QUESTION, IDM_GENERATE_DB_PROBLEMS_QUESTION, IDM_GENERATE_DB_DONE};
constexpr CVRNIMapping::GenerateDBSummaryTexts kOwnChartSummary{
    IDM_POTENTIAL_PROBLEMS_QUESTION, IDM_UPDATE_PARAMETER_PROBLEMS_QUESTION,
    IDM_UPDATE_PARAMETER_DONE};

} // namespace

// TRUE does not prove that instances were made: a declined question and a refused connection
// return it too. parentNode may be null, and it is written only after the node chart branch has
// gone through, so otherwise the caller's string keeps its value.
BOOL CVRNIMapping::VRNIGenerateDB(int multiTarget, const std::string& project,
                                  const std::string& root, LONG aspInstId, const std::string& name,
                                  LONG typeNo, const std::string& view, const std::string& nodeName,
                                  const std::string& progItem, const std::string& instanceName,
                                  const std::string& /*unused*/, const std::string& aspectTypeName,
                                  std::string* parentNode, const std::string& eoName) {
    m_nProblems = 0;
    // The host's references may have changed since the last command.
    m_SymbolValues.ForgetParameterReferences();
    TraceMessage(("VRNIGenerateDB: \nProject name: " + project + "\nProj.Root : " + root +
                  "\nEobAspInstId : " + std::to_string(aspInstId) +
                  "\nAsp.Type No : " + std::to_string(typeNo) + "\nAsp.Inst.Name : " + name)
                     .c_str());
    if (!ConfirmGenerateDB(multiTarget, aspectTypeName, eoName)) {
        return TRUE;
    }

    WriteLog(LOG_ENTER, "VRNIGenerateDB");
    WriteCommandLogHead({project, eoName, aspectTypeName, "Generate DB", view, nodeName});
    WriteTargetAspectType(!IsView(view, IDS_FUNCTION_CHART_VIEW), aspectTypeName);

    if (!IsView(view, IDS_NODE_FUNCTION_CHART_VIEW)) {
        return GenerateDBInOwnChart(multiTarget, project, root, aspInstId, name);
    }
    std::string parent;
    if (!GenerateDBOneNFC(project, root, aspInstId, name, typeNo, view, nodeName, progItem,
                          instanceName, aspectTypeName, parent, eoName)) {
        LeaveLog();
        LogWithTime(IDM_GENERATE_DB_FAILED);
        GErrorMessage(IDM_GENERATE_DB_FAILED, MB_OK);
        return FALSE;
    }
    if (m_nProblems < 0) {
        // The tool refused the connection; the user was told.
        LeaveLog();
        return TRUE;
    }
    if (parentNode != nullptr) {
        *parentNode = parent;
    }
    // A value here means that the log was offered, which has already written the leave record and
    // closed the log. Falling through to LeaveLog would write a second one.
    if (const auto ended = SummarizeGenerateDB(multiTarget, kNodeChartSummary)) {
        return *ended;
    }
    LeaveLog();
    return TRUE;
}

// A single command names its aspect type and object in the question. A series asks once, at its
// first command, and m_bMultiConfirmed answers for the later ones.
BOOL CVRNIMapping::ConfirmGenerateDB(int multiTarget, const std::string& aspectTypeName,
                                     const std::string& eoName) {
    constexpr UINT kQuestion = MB_YESNO | MB_ICONEXCLAMATION;
    if (multiTarget == 0) {
        return GWarningMessage(IDM_GENERATE_DB_QUESTION, kQuestion, aspectTypeName.c_str(),
                               eoName.c_str()) == IDYES;
    }
    if (m_bMultiConfirmed) {
        return TRUE;
    }
    if (GWarningMessage(IDM_GENERATE_DB_SELECTED_QUESTION, kQuestion) != IDYES) {
        m_nMultiDone = multiTarget; // the export ends the series
        return FALSE;
    }
    m_bMultiConfirmed = TRUE;
    return TRUE;
}

// The connection made here is ended here, whichever way the command goes on.
BOOL CVRNIMapping::GenerateDBInOwnChart(int multiTarget, const std::string& project,
                                        const std::string& root, LONG aspInstId,
                                        const std::string& name) {
    // A value means that there is no connection to work with: it is passed on as the result, and
    // DisconnectQdl is left out.
    if (const auto refused = ConnectForUpdate(QdlMode::circuit, root, project, name)) {
        LeaveLog();
        return *refused;
    }
    const BOOL result = GenerateDBInConnectedChart(multiTarget, project, root, aspInstId, name);
    DisconnectQdl();
    return result;
}

// Needs the connection its caller made and leaves ending it to the caller, so it can return at any
// step. The order matters: the designation selects the elements, the elements give the instances,
// and only then are parameters updated and code generated.
BOOL CVRNIMapping::GenerateDBInConnectedChart(int multiTarget, const std::string& project,
                                              const std::string& root, LONG aspInstId,
                                              const std::string& name) {
    // Every way out leaves the log's entry record, so that its indentation stays true.
    auto failed = [](ResourceId<> id) {
        LogWithTime(id);
        GErrorMessage(id, MB_OK);
        LeaveLog();
        return FALSE;
    };
    if (!m_IQDL.InitializeTarget()) {
        LoggedMessage(GErrorMessage, IDM_INITIALIZE_TARGET_FAILED);
        LeaveLog();
        return FALSE;
    }
    LONG dbeTypeId = 0;
    if (!m_Host.SearchDBETypeId(dbeTypeId)) {
        return failed(IDM_ASPECT_TYPE_ID_NOT_SELECTED);
    }
    std::string designation;
    if (!GetValueFromAbsRefDesign(1, aspInstId, "", designation)) {
        return failed(IDM_DBSECTION_ABS_REF_FAILED);
    }
    DBElementList elements;
    // An empty selection counts as a failure, since there would be nothing to instantiate.
    if (!m_Host.GetEOFilterTree(aspInstId, dbeTypeId, designation, elements.ids, elements.texts) ||
        elements.ids.empty()) {
        return failed(IDM_DBELEMENTS_NOT_SELECTED);
    }
    if (!InstantiateTC(designation, elements)) {
        return failed(IDM_INSTANTIATE_TC_FAILED);
    }

    // The elements the tool could not insert stay counted: the summary then offers
    // them for inspection instead of calling the command a success.
    m_strCircuit = name;
    // Gets the same element list that InstantiateTC has just worked through. A failure is only
    // logged at this point, without a message box of its own.
    if (!UpdateParOneCircuit(FALSE, FALSE, 0, 0, InstanceNaming::KeepNames(), aspInstId,
                             &elements)) {
        LogWithTime(IDM_UPDATE_PARAMETER_FAILED);
        LeaveLog();
        return FALSE;
    }
    if (const auto ended = SummarizeGenerateDB(multiTarget, kOwnChartSummary)) {
        return *ended; // problems to inspect first: no code from them
    }
    // Missing code only brings a warning: the instances and parameters are done by now, so the
    // command still returns TRUE.
    if (!GenerateCircuitCode(root, project, name)) {
        LogWithTime(IDM_CIRCUIT_SOURCE_NO_ASPECT_DATA);
        GWarningMessage(IDM_CIRCUIT_SOURCE_NO_ASPECT_DATA, MB_OK);
    }
    LeaveLog();
    return TRUE;
}

// Creates one element per id, in list order, under the type circuit name the map holds for it. An
// id without a name ends the loop at once, and elements created before it are not removed here.
// Unlike InstantiateTCNFC, it passes 0 as context and sets no instance name.
BOOL CVRNIMapping::InstantiateTC(const std::string& /*designation*/,
                                 const DBElementList& elements) {
    for (const LONG id : elements.ids) {
        std::string typeCircuit;
        if (!FindNameByAspInstId(id, typeCircuit)) {
            LoggedMessage(GErrorMessage, IDM_TC_NAME_NOT_IN_MAP);
            return FALSE;
        }
        QdlAutomation::ElementValues values;
        values.text1 = typeCircuit;
        values.text2 = "DBTC";
        values.flag1 = true;
        // ReportQdlFailure decides how a refused element is treated: TRUE goes on with the next
        // id, FALSE ends the command.
        if (!m_IQDL.CreateElement(0, values) &&
            !ReportQdlFailure(GFormatMessage(IDM_DB_TC_NOT_INSERTED, typeCircuit.c_str()))) {
            return FALSE;
        }
    }
    return TRUE;
}

// Returns nothing when the caller should carry on, or the command's result once the log has been
// offered. In a series of 3 with 2, 0 and 1 problems, starting from zeroed counters, the first two
// calls log their own count and return nothing; the third brings m_nMultiDone to 3 and offers the
// log with the total of 3.
std::optional<BOOL> CVRNIMapping::SummarizeGenerateDB(int multiTarget,
                                                      const GenerateDBSummaryTexts& texts) {
    const std::string temp = GetTempDirectory();
    if (multiTarget == 0) {
        if (m_nProblems > 0) {
            LogWithTime(texts.problems, std::to_string(m_nProblems).c_str(), temp.c_str());
            return OfferGenerateDBLog(texts.problems, m_nProblems);
        }
        LogWithTime(IDM_GENERATE_DB_DONE);
        GInfoMessage(IDM_GENERATE_DB_DONE, MB_OK);
        return std::nullopt;
    }
    if (m_nProblems > 0) {
        LogWithTime(texts.seriesProblems, std::to_string(m_nProblems).c_str(), temp.c_str());
    } else {
        LogWithTime(texts.seriesDone);
    }
    // A negative m_nProblems marks a refused connection, not a count, and must not lower the
    // total.
    m_nMultiProblems += std::max(m_nProblems, 0);
    ++m_nMultiDone;
    if (m_nMultiDone != multiTarget) {
        return std::nullopt;
    }
    if (m_nMultiProblems > 0) {
        return OfferGenerateDBLog(texts.seriesProblems, m_nMultiProblems);
    }
    GInfoMessage(IDM_GENERATE_DB_DONE, MB_OK);
    return std::nullopt;
}

// The leave record has to come first, while the log is still open. Declining to look at the log
// returns TRUE, so FALSE can come only from ShowInEditor.
BOOL CVRNIMapping::OfferGenerateDBLog(ResourceId<MessageArg::text, MessageArg::text> question,
                                      int problems) {
    LeaveLog();
    // The editor shows the whole log: it is closed first.
    CloseLogFile();
    const std::string count = std::to_string(problems);
    const std::string temp = GetTempDirectory();
    if (GWarningMessage(question, MB_YESNO | MB_ICONEXCLAMATION, count.c_str(), temp.c_str()) !=
        IDYES) {
        return TRUE;
    }
    return ShowInEditor(temp + "\\" + GLoadString(IDS_LOG_FILE));
}
