// VRNIMapping.h - the mapping object: one per host session, or per project-level
// call. It holds the session, the host connection, the project's mapping records
// and the automation drivers; the workers of every command are its members.
#pragma once

#include "host/TwConnection.h"
#include "mapping/MapParam.h"
#include "objects/ProjectAdmin.h"
#include "platform/WinTypes.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

class CArchive;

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

    // Mapping file: reload, write-back, record changes and look-ups. A changer
    // reloads with ReadAgainMapFile(FALSE), which takes the lock, and gives it back
    // with WriteMapFile(FALSE).
    BOOL ReadAgainMapFile(BOOL bReadOnly);
    BOOL WriteMapFile(BOOL bKeepLock);
    // Modes 5 and 6: the caller holds the lock and the list is current.
    BOOL UpdateMapRecord(LONG lAspInstId, const std::string& strNodeName,
                         const std::string& strPCProgItem, const std::string& strInstanceName,
                         int nMode);
    BOOL AddAspectTypeRecord(LONG lAspTypeId, LONG lAspTypeNo, const std::string& strName);
    void Serialize(CArchive& ar); // m_MapList in the mapping file's form

    BOOL FindAspTypeName(LONG lAspTypeId, std::string& strName) const;
    BOOL FindAspTypeIdByName(const std::string& strName, LONG& lAspTypeId) const;
    BOOL FindAspInstIdByName(const std::string& strName, LONG& lAspInstId) const;
    BOOL FindNameByAspInstId(LONG lAspInstId, std::string& strName) const;
    BOOL FindCircuitPlace(LONG lAspInstId, std::string& strNodeName, std::string& strPCProgItem,
                          std::string& strInstanceName) const;
    BOOL AspTypeIdExists(LONG lAspTypeId) const;
    BOOL NameExists(const std::string& strName, LONG lAspTypeNo) const;
    BOOL NameUsedTwice(const std::string& strName, LONG lAspTypeNo) const;
    BOOL IsNotInserted(LONG lAspInstId) const;

    // How long a changer waits, after opening the map, before it looks for a rival's
    // lock file once more (milliseconds). Tests shorten it.
    DWORD m_dwLockRaceWait = 1000;

    // Map/text conversion: the mapping file to its text form beside it and back, over
    // a record list of their own that is empty between conversions.
    BOOL ConvertBinaryToText(const std::string& strProject, const std::string& strProjectRoot);
    BOOL ConvertTextToBinary(const std::string& strProject, const std::string& strProjectRoot);
    void SerializeText(CArchive& ar); // m_ConvertList in the text form
    CMapList m_ConvertList;

    // Project create ----------------------------------------------------------
    // Registers the library's six aspect types and their commands and views with the
    // host and makes sure the project's map has a record of each type. A project
    // without a mapping file also gets the map, its nodes folder and the Project TMX
    // Defaults aspect on the host object named like the project. The host connection
    // is opened here and closed before the worker returns.
    BOOL VRNIProjectCreate(const std::string& strConnect, const std::string& strProject,
                           const std::string& strUser, const std::string& strPassword,
                           const std::string& strSysAbbrev, const std::string& strSysName,
                           const std::string& strProjectPath, const std::string& strProjectRoot);
    BOOL RegisterAspectType(const std::string& strTypeName, const std::string& strDescription,
                            LONG& lAspTypeId, TwHandle hTw);
    BOOL RegisterCommandView(LONG lAspTypeId, const std::string& strCmdName,
                             const std::string& strCmdDesc, const std::string& strViewDesc,
                             const std::string& strViewName, TwHandle hTw);
    BOOL GetEOIdProjTMXDef(const std::string& strProject, TwHandle hTw, LONG& lEOId);
    // Its steps; the ids are those the host gave the types, in registration order.
    using ProjectAspectTypeIds = std::array<LONG, 6>;
    BOOL ConnectProjectHost(const std::string& strConnect, const std::string& strProject,
                            const std::string& strUser, const std::string& strPassword,
                            const std::string& strSysAbbrev, const std::string& strSysName,
                            const std::string& strProjectPath);
    BOOL LoadProjectMap(const std::string& strProject, const std::string& strProjectRoot,
                        BOOL& bExisting);
    BOOL RegisterProjectAspectTypes(BOOL bExisting, ProjectAspectTypeIds& ids);
    BOOL AddMissingAspectTypeRecord(LONG lAspTypeId, LONG lAspTypeNo, const std::string& strName);
    BOOL RegisterProjectCommandViews(const ProjectAspectTypeIds& ids);
    BOOL CreateNewProject(const std::string& strProject, const std::string& strProjectRoot,
                          const ProjectAspectTypeIds& ids);
    BOOL CreateProjectMap(const ProjectAspectTypeIds& ids);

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
