// VRNIMapping.h - the mapping object: one per host session, or per project-level
// call. It holds the session, the host connection, the project's mapping records
// and the automation drivers; the workers of every command are its members.
#pragma once

#include "host/TwConnection.h"
#include "mapping/MapParam.h"
#include "objects/ProjectAdmin.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

class CVRNIMapping {
public:
    CVRNIMapping();
    ~CVRNIMapping();
    CVRNIMapping(const CVRNIMapping&) = delete;
    CVRNIMapping& operator=(const CVRNIMapping&) = delete;

    // Session -------------------------------------------------------------
    std::string m_strConnect;
    std::string m_strProject;
    std::string m_strUser;
    std::string m_strPassword; // only ever used to connect to the host
    std::string m_strProjectPath;
    std::string m_strProjectRoot;
    DWORD m_hHostError = 0;
    CTwConnection m_Host;

    // One multi-target export call.
    BOOL m_bMultiConfirmed = FALSE;
    int m_nMultiDone = 0;
    int m_nMultiProblems = 0;

    BOOL m_bDeclined = FALSE;
    std::string m_Brennikenv; // the suite's environment directory
    int m_nLogOpened = 0;     // what OpenLogFile said for the current command
    BOOL m_bBatchMode = FALSE;

    // Mapping file ----------------------------------------------------------
    std::list<std::unique_ptr<CMapParam>> m_MapList;
    std::string m_szFileName;
    std::string m_szLockFileName;
    std::string m_szSavFileName;

    std::string m_strHostTitle;
    std::string m_strVRNVersion = "4.1/0";
    std::string m_strProjectAdminProgId;
    ProjectAdmin m_IProjectAdmin;
    BOOL m_bDropRegistered = FALSE;
};

// The session value the host holds is the address of the mapping object.
using SessionValue = std::uintptr_t;
inline CVRNIMapping* SessionObject(SessionValue session) {
    return reinterpret_cast<CVRNIMapping*>(session);
}
