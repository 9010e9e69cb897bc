// QdlFailureReport.cpp - the report of a failed tool operation: the tool's code,
// reason and list file, counted as a problem, logged and, unless in batch mode,
// shown with the offer to inspect the list file.
#include "mapping/VRNIMapping.h"

#include "charts/PathInsideFolder.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"

namespace {

constexpr UINT kQuestionType = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
constexpr const char* kEditorNotStarted = "Brennik Editor could not be started.";

} // namespace

BOOL CVRNIMapping::ShowInEditor(const std::string& path) {
    if (m_IProjectAdmin.ShowFile(path)) {
        return TRUE;
    }
    SessionBox(kEditorNotStarted, MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL CVRNIMapping::ReportQdlFailure(const std::string& headText) {
    const LONG code = m_IQDL.ErrorCode();
    const std::string reason = m_IQDL.ErrorReason();
    const std::string listFile = m_IQDL.ListFile();

    std::string text = headText;
    if (code != QdlAutomation::kNoError) {
        text += GFormatMessage(IDM_QDL_CODE, static_cast<int>(code));
    }
    if (!reason.empty()) {
        text += GFormatMessage(IDM_QDL_REASON, reason.c_str());
    }
    if (!listFile.empty()) {
        text += GFormatMessage(IDM_QDL_LIST_FILE, listFile.c_str());
    }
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
