// QdlFailureReport.cpp - the report of a failed tool operation: the tool's code,
// reason and list file, counted as a problem, logged and, unless in batch mode,
// shown with the offer to inspect the list file; and the end of a selection some of
// whose aspects the tool or the map could not be had for.
#include "mapping/VRNIMapping.h"

#include "charts/PathInsideFolder.h"
#include "charts/QdlAutomation.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "common/SuiteDirectories.h"

namespace {

constexpr UINT kQuestionType = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
constexpr const char* kEditorNotStarted = "Brennik Editor could not be started.";

// The tool's code, reason and list file of its last operation, as the texts of the
// failure reports give them; "" when it said nothing.
std::string QdlSaid(QdlAutomation& tool, std::string& listFile) {
    const LONG code = tool.ErrorCode();
    const std::string reason = tool.ErrorReason();
    listFile = tool.ListFile();
    std::string text;
    if (code != QdlAutomation::kNoError) {
        text += GFormatMessage(IDM_QDL_CODE, static_cast<int>(code));
    }
    if (!reason.empty()) {
        text += GFormatMessage(IDM_QDL_REASON, reason.c_str());
    }
    if (!listFile.empty()) {
        text += GFormatMessage(IDM_QDL_LIST_FILE, listFile.c_str());
    }
    return text;
}

} // namespace

void CVRNIMapping::ShowQdlReason() {
    std::string listFile;
    const std::string text = QdlSaid(m_IQDL, listFile);
    if (text.empty()) {
        return;
    }
    WriteLog(LOG_TEXT, "%s", text.c_str());
    SessionBox(text, MB_ICONEXCLAMATION);
}

bool CVRNIMapping::ReportSelectionNotAllDone(int multiTarget) {
    if (m_nMultiNotDone <= 0) {
        return false;
    }
    const std::string notDone = std::to_string(m_nMultiNotDone);
    const std::string selected = std::to_string(multiTarget);
    const std::string temp = GetTempDirectory();
    LogText(GFormatMessage(IDM_SELECTION_NOT_ALL_DONE, notDone.c_str(), selected.c_str(),
                           temp.c_str()));
    GWarningMessage(IDM_SELECTION_NOT_ALL_DONE, MB_OK, notDone.c_str(), selected.c_str(),
                    temp.c_str());
    return true;
}

BOOL CVRNIMapping::ShowInEditor(const std::string& path) {
    if (m_IProjectAdmin.ShowFile(path)) {
        return TRUE;
    }
    SessionBox(kEditorNotStarted, MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL CVRNIMapping::ReportQdlFailure(const std::string& headText) {
    std::string listFile;
    const std::string text = headText + QdlSaid(m_IQDL, listFile);
    ++m_nProblems;
    WriteLog(LOG_TEXT, "%s", text.c_str());
    if (m_bBatchMode) {
        return TRUE;
    }

    // The editor opens only a list file of this project: the path comes from the
    // tool, and a path that leads elsewhere is named but not opened.
    const std::string projectFolder = m_strProjectRoot + "\\" + m_strProject;
    if (listFile.empty() || !PathInsideFolder(listFile, projectFolder)) {
        return SessionBox(text + GLoadString(IDM_CONTINUE_QUESTION), kQuestionType) == IDYES;
    }
    if (SessionBox(text + GLoadString(IDM_LIST_FILE_QUESTION), kQuestionType) != IDYES) {
        return TRUE;
    }
    if (!ShowInEditor(listFile)) {
        return FALSE;
    }
    return SessionBox(GLoadString(IDM_CONTINUE_QUESTION), kQuestionType) == IDYES;
}
