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

class CArchive;
class CEOOptions;
struct NodeAttributes;
struct ObjectCreateCall;
struct ObjectKind;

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

    std::string m_strHostTitle;
    std::string m_strVRNVersion = "4.1/0";
    std::string m_strProjectAdminProgId;
    ProjectAdmin m_IProjectAdmin;
    BOOL m_bDropRegistered = FALSE;

    // Object create and name generation ----------------------------------------
    // What the create worker leaves for the dispatcher when it returns TRUE: the
    // Varnel name of the object now behind the aspect, unless m_bDeclined is set
    // (Varnel declined, the aspect is to be removed again).
    std::string m_strNewObjectName;
    // The number of the last generated name, as text; written to the kind's counter
    // by WriteNewNumber once the object exists.
    std::string m_strNewNumber;

    // Makes the Varnel object of a new aspect: type number 0 project, 1 node,
    // 2 circuit, 3 type circuit.
    BOOL VRNICreate(const std::string& strProject, const std::string& strProjectRoot,
                    const std::string& strEOName, int nAspTypeNo,
                    const std::string& strAspInstDescr, const NodeAttributes& attributes);
    // A numbered name for a new object of type 1 to 3; sets m_strNewNumber.
    std::string CreateNewName(const std::string& strEOName, const std::string& strAspInstDescr,
                              int nAspTypeNo, const CEOOptions& options);
    // m_strNewNumber as the counter of the kind; the write's result.
    BOOL WriteNewNumber(int nAspTypeNo, const CEOOptions& options) const;

    // The steps of VRNICreate.
    BOOL CreateProjectObject(const ObjectCreateCall& call);
    BOOL CreateVarnelObject(const ObjectCreateCall& call, const ObjectKind& kind);
    BOOL CreateEmptyObject(const ObjectCreateCall& call, const ObjectKind& kind,
                           const std::string& strName);
    BOOL ReimportObject(const ObjectCreateCall& call, const ObjectKind& kind);
    BOOL ImportObject(const ObjectCreateCall& call, const ObjectKind& kind);
    BOOL AddExportRoot(const std::string& strExportRoot);
    BOOL NewObjectNameIsFree(const ObjectCreateCall& call, const ObjectKind& kind);
};

// The session value the host holds is the address of the mapping object.
using SessionValue = std::uintptr_t;
inline CVRNIMapping* SessionObject(SessionValue session) {
    return reinterpret_cast<CVRNIMapping*>(session);
}
