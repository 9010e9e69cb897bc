// ProjectAdminForCall.cpp - starting and releasing the server of a project-level call.
#include "project/ProjectAdminForCall.h"

#include "common/Message.h"
#include "common/VersionInfo.h"
#include "common/ResourceIds.h"
#include "common/TableFormat.h"
#include "mapping/VRNIMapping.h"
#include "platform/MessageBox.h"

#include <cstdio>
#include <vector>


// Builds the server's ProgID from a resource text and the library's file version, and starts it
// through the mapping object. Both strings stay in the mapping even when the start fails, and the
// message names that version.
BOOL StartProjectAdminForCall(CVRNIMapping& mapping) {
    mapping.m_strVRNVersion = GVersionInfo().FileVersion();
    mapping.m_strProjectAdminProgId = GLoadString(IDS_PROJECT_ADMIN_PROG) + mapping.m_strVRNVersion;
    if (mapping.m_IProjectAdmin.CreateDispatch(mapping.m_strProjectAdminProgId)) {
        return TRUE;
    }
    const std::string format = GLoadString(IDM_ADMIN_NOT_STARTED);
    // Room for the whole format, the version and the final zero: 30 and 7 characters give 38
    // bytes.
    std::vector<char> text(format.size() + mapping.m_strVRNVersion.size() + 1);
    FormatTableText(text.data(), text.size(), format.c_str(), mapping.m_strVRNVersion.c_str());
    MessageBoxA(nullptr, text.data(), GLoadString(IDS_HOST_TITLE).c_str(), MB_ICONEXCLAMATION);
    return FALSE;
}

ProjectAdminRelease::~ProjectAdminRelease() {
    // The mapping is held by reference, so it must outlive this guard.
    m_mapping.m_IProjectAdmin.ReleaseDispatch();
}
