// QdlConnect.cpp - making and ending a connection to the function-chart tool.
#include "mapping/VRNIMapping.h"

#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/Automation.h"

#include <algorithm>

namespace {

// Opens and ends the automation connection held in m_IQDL. ConnectQdl works out the object's files
// and writes the hand-over file, then ConnectQdlObject reads the tool version from the object's
// ini file and either creates the tool by prog id or binds it through the ODB file. Both ways end
// in AcquireQdlLock, so a connected result means that the tool is attached and its lock was
// granted. A tool that was attached and then fails or refuses is released before the return.
constexpr const char* kOdbItem = "!ASIAPI";
constexpr const char* kOdbNotAccessed = "Failed to access ODB";

} // namespace

BOOL CVRNIMapping::HandOverToQdl(const QdlObjectFiles& files, const std::string& mode) {
    const std::string qdlIni = QdlIniPath(m_Brennikenv);
    if (WriteQdlIniFile(files.directory, files.iniFile, mode, qdlIni)) {
        return TRUE;
    }
    WriteLog(LOG_TEXT, "%s", GFormatMessage(IDM_WRITE_ERROR, qdlIni.c_str()).c_str());
    GErrorMessage(IDM_WRITE_ERROR, MB_OK, qdlIni.c_str());
    return FALSE;
}

BOOL CVRNIMapping::StartQdl(const std::string& progId, const std::string& version) {
    // Both failure paths start from this text: a failed creation shows it alone, while a tool that
    // was created but reports an error gets the cause appended.
    std::string text = GFormatMessage(IDM_QDL_VERSION_NOT_STARTED, version.c_str());
    if (!m_IQDL.CreateDispatch(progId)) {
        SessionBox(text, MB_ICONEXCLAMATION);
        return FALSE;
    }
    const LONG code = m_IQDL.ErrorCode();
    if (code == QdlAutomation::kNoError) {
        return TRUE;
    }
    const std::string reason = m_IQDL.ErrorReason();
    // The tool's own reason goes before the texts chosen by code. Another code without a reason
    // leaves the head text as it is.
    if (!reason.empty()) {
        text += GFormatMessage(IDM_QDL_REASON, reason.c_str());
    } else if (code == QdlAutomation::kWrongVersion) {
        text += GLoadString(IDM_QDL_VERSION_WRONG);
    } else if (code == QdlAutomation::kLockedByOtherUser) {
        text += GLoadString(IDM_QDL_LOCKED_BY_USER);
    }
    // The tool separates the lines of its reasons with bars.
    std::replace(text.begin(), text.end(), '|', ' ');
    SessionBox(text, MB_ICONEXCLAMATION);
    // The creation succeeded, so the tool must be let go here; otherwise m_IQDL would stay
    // attached although the caller is told there is no connection.
    m_IQDL.ReleaseDispatch();
    return FALSE;
}

BOOL CVRNIMapping::BindQdl(const std::string& odbFile, const std::string& mode,
                           const std::string& project, const std::string& object,
                           QdlBindFailure bindFailure) {
    platform::DispatchPtr tool;
    // The display name is the ODB path with the item appended, so n.ODB is bound as n.ODB!ASIAPI.
    if (FAILED(platform::CoGetObject(odbFile + kOdbItem, &tool))) {
        // The kind of bind failure chooses only the message; the caller gets FALSE either way.
        if (bindFailure == QdlBindFailure::odbNotAccessed) {
            SessionBox(kOdbNotAccessed, MB_ICONEXCLAMATION);
        } else {
            GErrorMessage(IDM_QDL_START_FAILED, MB_OK, mode.c_str(), project.c_str(),
                          object.c_str());
        }
        return FALSE;
    }
    m_IQDL.AttachDispatch(std::move(tool));
    return TRUE;
}

// A refused lock was never taken: the tool is let go without ExitAutomation.
BOOL CVRNIMapping::AcquireQdlLock() {
    if (m_IQDL.AcquireLock()) {
        return TRUE;
    }
    WriteLog(LOG_TEXT, "%s", GLoadString(IDM_QDL_LOCKED).c_str());
    GWarningMessage(IDM_QDL_LOCKED, MB_OK);
    m_IQDL.ReleaseDispatch();
    return FALSE;
}

QdlConnectResult CVRNIMapping::ConnectQdl(QdlMode mode, const std::string& projectRoot,
                                          std::string& projectName, std::string& objectName) {
    const QdlObjectFiles files = mode == QdlMode::node
                                     ? QdlNodeFiles(projectRoot, projectName, objectName)
                                     : QdlCircuitFiles(projectRoot, projectName, objectName);
    // The tool takes its mode from this file, so it has to be written before the tool is started
    // or bound.
    if (!HandOverToQdl(files, QdlModeString(mode))) {
        return QdlConnectResult::failed;
    }
    return ConnectQdlObject(mode, files, projectName, objectName);
}

QdlConnectResult CVRNIMapping::ConnectQdlObject(QdlMode mode, const QdlObjectFiles& files,
                                                std::string& projectName, std::string& objectName,
                                                QdlBindFailure bindFailure) {
    std::string progId;
    std::string version;
    // The version decides between the two ways below, so nothing is started or bound without it.
    if (!GetQdlProgId(files.iniFile, progId, version)) {
        GErrorMessage(IDM_NO_QDL_VERSION, MB_OK);
        return QdlConnectResult::failed;
    }
    if (StartsByProgId(version)) {
        // CountQdlWindows compares whole titles, case included, so the names must be raised first.
        // They are the caller's strings and stay in upper case even when the connection then
        // fails.
        projectName = UpperCase(projectName);
        objectName = UpperCase(objectName);
        const UINT titlePart = mode == QdlMode::node ? IDS_QDL_TITLE_NODE : IDS_QDL_TITLE_CIRCUIT;
        // A count of 2 also covers a single tool window on another object. With 0 or 1 the start
        // goes on.
        if (CountQdlWindows(QdlWindowTitle(titlePart, projectName, objectName)) == 2) {
            GInfoMessage(IDM_QDL_RUNNING_EXCEPT_ONE, MB_OK);
            return QdlConnectResult::refused;
        }
        if (!StartQdl(progId, version)) {
            return QdlConnectResult::failed;
        }
    } else if (!BindQdl(files.odbFile, QdlModeString(mode), projectName, objectName, bindFailure)) {
        return QdlConnectResult::failed;
    }
    return AcquireQdlLock() ? QdlConnectResult::connected : QdlConnectResult::refused;
}

// What the tool answers to ExitAutomation changes nothing: the connection ends.
void CVRNIMapping::DisconnectQdl() {
    // The exit call needs the attached tool, so it must come before the release.
    m_IQDL.ExitAutomation();
    m_IQDL.ReleaseDispatch();
}
