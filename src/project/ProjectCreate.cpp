// ProjectCreate.cpp - project creation: the host learns the library's aspect types
// and commands for a project, and a new project gets its map, its nodes folder and
// its Project TMX Defaults aspect.
#include "mapping/VRNIMapping.h"
#include "project/ProjectCallTrace.h"
#include "project/ProjectCreateRequest.h"
#include "project/ProjectCreateTables.h"

#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "common/VersionInfo.h"
#include "platform/File.h"

using namespace projectcreate;

namespace {

// The worker's host connection lives for the one call, on every way out.
class HostConnectionScope {
public:
    // Takes over a connection that is already made and opens none itself. It keeps a reference, so
    // the connection object must outlive the scope.
    explicit HostConnectionScope(CTwConnection& host) : m_host(host) {}
    ~HostConnectionScope() { m_host.Disconnect(); }
    HostConnectionScope(const HostConnectionScope&) = delete;
    HostConnectionScope& operator=(const HostConnectionScope&) = delete;

private:
    CTwConnection& m_host;
};

} // namespace

// Runs the steps in a fixed order, each using what the one before produced: connection, map,
// aspect types, command views and, for a new project, its own parts. The first step that fails
// ends the call with FALSE.
BOOL CVRNIMapping::VRNIProjectCreate(const std::string& strConnect, const std::string& strProject,
                                     const std::string& strUser, const std::string& strPassword,
                                     const std::string& strSysAbbrev, const std::string& strSysName,
                                     const std::string& strProjectPath,
                                     const std::string& strProjectRoot) {
    TraceMessage(ProjectCallTrace("VRNIProjectCreate", strConnect, strProject, strUser,
                                  strSysAbbrev, strSysName, strProjectPath, strProjectRoot)
                     .c_str());
    if (!ConnectProjectHost(strConnect, strProject, strUser, strPassword, strSysAbbrev, strSysName,
                            strProjectPath)) {
        return FALSE;
    }
    // Declared only after the connect succeeded, and kept to the end of the method because
    // CreateNewProject still uses this connection's handle.
    const HostConnectionScope connection(m_Host);
    GLoadString(IDS_HOST_TITLE, m_strHostTitle); // the title of the map's retry questions

    // LoadProjectMap reports here whether the project already exists; the answer goes to the type
    // registration and later decides whether anything is created.
    BOOL bExisting = FALSE;
    if (!LoadProjectMap(strProject, strProjectRoot, bExisting)) {
        return FALSE;
    }
    // The registration gets these ids to fill; the command views and the new project's aspect then
    // use them, so it must come first.
    ProjectAspectTypeIds ids{};
    if (!RegisterProjectAspectTypes(bExisting, ids)) {
        return FALSE;
    }
    TraceMessage("VRN Aspect Types are registered ");
    if (!RegisterProjectCommandViews(ids)) {
        return FALSE;
    }
    TraceMessage(" RegisterCommandView - OK");
    // An existing project has its types and commands registered on each call, but its folder, map
    // and defaults aspect are not created again.
    if (bExisting) {
        return TRUE;
    }
    return CreateNewProject(strProject, strProjectRoot, ids);
}

BOOL CVRNIMapping::ConnectProjectHost(const std::string& strConnect, const std::string& strProject,
                                      const std::string& strUser, const std::string& strPassword,
                                      const std::string& strSysAbbrev,
                                      const std::string& strSysName,
                                      const std::string& strProjectPath) {
    // The list holds the password; it goes with the request on every way out.
    TwRequest request;
    // The chain stops at the first parameter that cannot be added, before the current connection
    // is touched.
    if (!request.AddString("CONNECTSTRING", strConnect) ||
        !request.AddString("USERNAME", strUser) || !request.AddString("PASSWORD", strPassword) ||
        !request.AddString("PROJECTNAME", strProject) ||
        !request.AddString("ASPSYSNAME", strSysName) ||
        !request.AddString("ASPSYSABBREV", strSysAbbrev) ||
        !request.AddString("PROJECTPATH", strProjectPath)) {
        return FALSE;
    }
    m_Host.Disconnect(); // one connection per call, the one made here
    if (!TwConnect(request.List(), &m_Host.m_hTw)) {
        // Nothing the failed call may have left in the handle is then taken for a connection.
        m_Host.m_hTw = nullptr;
        GErrorMessage(IDM_HOST_CONNECT_FAILED, MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CVRNIMapping::GetEOIdProjTMXDef(const std::string& strProject, TwHandle hTw, LONG& lEOId) {
    // Refusals of the host on this connection go on to the host's error report.
    m_Host.m_hTw = hTw;
    m_Host.m_hErrorTarget = m_hHostError;
    LONG descrId = 0;
    // The second search needs the descriptor id found by the first, so && also keeps the order.
    // lEOId is to be used only after TRUE.
    return m_Host.SearchBPDescrId(descrId) && m_Host.SearchEOId(strProject, descrId, lEOId) ? TRUE
                                                                                            : FALSE;
}

// Goes from the disk to the host: nodes folder, map, then the defaults aspect. Needs the caller's
// open connection and the registered type ids. A failing step returns at once, and what earlier
// steps made stays in place.
BOOL CVRNIMapping::CreateNewProject(const std::string& strProject,
                                    const std::string& strProjectRoot,
                                    const ProjectAspectTypeIds& ids) {
    std::string nodes;
    const std::string nodesFolder =
        ProjectFolder(strProjectRoot, strProject) + "\\" + GLoadString(IDS_NODES_FOLDER, nodes);
    // A folder that is already there is accepted; only a failed creation ends the call.
    if (!platform::DirectoryExists(nodesFolder) && !platform::CreateDirectory(nodesFolder)) {
        return FALSE;
    }
    TraceMessage(" Map file will be created ");
    m_strVRNVersion = GVersionInfo().FileVersion();
    if (!CreateProjectMap(ids)) {
        return FALSE;
    }
    TraceMessage(" Map file was created ");

    LONG lEOId = 0;
    // Passes the connection's own handle, so the assignment inside leaves it unchanged and only
    // the error target is new.
    if (!GetEOIdProjTMXDef(strProject, m_Host.m_hTw, lEOId)) {
        TraceMessage(" GetEOIdProjTMXDef is FALSE ");
        return FALSE;
    }
    LONG lAspInstId = 0;
    // The aspect joins two results: the type id picked from the registered ids by
    // kProjectTmxDefaults, and the object id just found for the project.
    if (!m_Host.CreateAspProjTMX(ids[kProjectTmxDefaults], lEOId, lAspInstId)) {
        TraceMessage(" CreateAspProjTMX ist FALSE ");
        return FALSE;
    }
    TraceMessage(("AspectID for Project TMX Defaults is  " + std::to_string(lAspInstId)).c_str());
    return TRUE;
}
