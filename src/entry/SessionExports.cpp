// SessionExports.cpp - EOVRNInit and EOVRNExit: a host session's start and end.
#include "common/Message.h"
#include "common/ReportExceptions.h"
#include "common/ResourceIds.h"
#include "entry/ExportFrame.h"
#include "entry/Exports.h"
#include "project/ProjectRoots.h"

namespace {

// The host parameters of a session, read in this order into the mapping object.
struct SessionParam {
    const char* name;
    std::string CVRNIMapping::*member;
};
constexpr SessionParam kSessionParams[] = {{"CONNECTSTRING", &CVRNIMapping::m_strConnect},
                                           {"PROJECTNAME", &CVRNIMapping::m_strProject},
                                           {"USERNAME", &CVRNIMapping::m_strUser},
                                           {"PASSWORD", &CVRNIMapping::m_strPassword},
                                           {"PROJECTPATH", &CVRNIMapping::m_strProjectPath}};

} // namespace

BOOL EOVRNInit(SessionValue* session, DWORD hostError, TwParamList params) {
    if (!InitMessagesForExport()) {
        return FALSE;
    }
    // The host owns the object from here on, also when a later step fails, and
    // ends it with EOVRNExit.
    auto* mapping = new CVRNIMapping();
    *session = reinterpret_cast<SessionValue>(mapping);
    mapping->m_hHostError = hostError;

    for (const auto& param : kSessionParams) {
        if (!ReadStringParam(params, param.name, mapping->*param.member)) {
            return FALSE;
        }
    }
    char drive = 0;
    if (!FindProjectRoot(mapping->m_strProjectPath, drive, mapping->m_strProjectRoot)) {
        return FALSE;
    }
    if (!mapping->m_Host.Connect(mapping->m_strConnect.c_str(), mapping->m_strProject.c_str(),
                                 mapping->m_strUser.c_str(), mapping->m_strPassword.c_str(),
                                 "EOVRN", "EOVRN")) {
        GErrorMessage(IDM_SESSION_CONNECT_FAILED, MB_OK);
        return FALSE;
    }
    return RunReportingExceptions([mapping] {
        return mapping->VRNIInit(mapping->m_strProject, mapping->m_strUser, mapping->m_strPassword,
                                 mapping->m_strProjectRoot);
    });
}

BOOL EOVRNExit(SessionValue session) {
    if (!InitMessagesForExport() || session == 0) {
        return FALSE;
    }
    CVRNIMapping* mapping = SessionObject(session);
    mapping->VRNIExit();
    mapping->m_Host.Disconnect();
    delete mapping;
    return TRUE;
}
