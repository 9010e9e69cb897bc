// QdlFailureReport.cpp - the report of a failed tool operation: the tool's code,
// reason and list file, counted as a problem, logged and, unless in batch mode,
// shown with the offer to inspect the list file.
#include "mapping/VRNIMapping.h"

#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

constexpr UINT kQuestionType = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
constexpr const char* kEditorNotStarted = "Brennik Editor could not be started.";

// The components of a Windows path with "." and ".." resolved, in upper case; false
// when ".." climbs above its start.
bool PathComponents(const std::string& path, std::vector<std::string>& components) {
    components.clear();
    std::string part;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '\\' && path[i] != '/') {
            part += static_cast<char>(std::toupper(static_cast<unsigned char>(path[i])));
            continue;
        }
        if (part == "..") {
            if (components.empty()) {
                return false;
            }
            components.pop_back();
        } else if (!part.empty() && part != ".") {
            components.push_back(part);
        }
        part.clear();
    }
    return true;
}

// A path from a drive's or the file system's root; a relative one would be found
// from whatever the current directory is.
bool Rooted(const std::string& path) {
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    return (!path.empty() && separator(path[0])) ||
           (path.size() > 2 && path[1] == ':' && separator(path[2]));
}

// Whether `path` names something inside `folder`.
bool InsideFolder(const std::string& path, const std::string& folder) {
    std::vector<std::string> inside;
    std::vector<std::string> outer;
    if (!Rooted(path) || !Rooted(folder) || !PathComponents(path, inside) ||
        !PathComponents(folder, outer) || inside.size() <= outer.size()) {
        return false;
    }
    return std::equal(outer.begin(), outer.end(), inside.begin());
}

} // namespace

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
    if (listFile.empty() || !InsideFolder(listFile, projectFolder)) {
        return SessionBox(text + GLoadString(IDM_CONTINUE_QUESTION), kQuestionType) == IDYES;
    }
    if (SessionBox(text + GLoadString(IDM_INSPECT_LIST_FILE), kQuestionType) != IDYES) {
        return TRUE;
    }
    if (!m_IProjectAdmin.ShowFile(listFile)) {
        SessionBox(kEditorNotStarted, MB_ICONEXCLAMATION);
        return FALSE;
    }
    return SessionBox(GLoadString(IDM_CONTINUE_QUESTION), kQuestionType) == IDYES;
}
