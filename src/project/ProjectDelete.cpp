// ProjectDelete.cpp - deleting a host project: the user confirms that its Varnel
// project goes, then the Varnel server deletes it.
#include "mapping/VRNIMapping.h"

#include "common/EOOptions.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/File.h"
#include "project/ProjectAdminForCall.h"
#include "project/ProjectCallTrace.h"
#include "project/ProjectFiles.h"

namespace {

// The mapping file of the project, when it has one; a project without it has no
// Varnel project to protect or delete.
bool HasVarnelProject(const std::string& project, const std::string& root, std::string& mapFile) {
    if (!IsProjectFolderName(project)) {
        return false;
    }
    mapFile = ProjectFileName(root, project, project, IDS_MAP_ENDING);
    return platform::FileExists(mapFile);
}

} // namespace

BOOL CVRNIMapping::VRNIPrepareProjectDelete(const std::string& strProject,
                                            const std::string& strProjectRoot) {
    TraceMessage(("VRNIPrepareProjectDelete: \nProject name: " + strProject +
                  "\nProjectRoot: " + strProjectRoot)
                     .c_str());
    // The library's strings are its own module's on this platform: there is no
    // resource module to switch to.
    std::string mapFile;
    if (!HasVarnelProject(strProject, strProjectRoot, mapFile)) {
        return TRUE;
    }
    m_szFileName = mapFile;
    CEOOptions options;
    if (!options.SetPath(strProjectRoot, strProject)) {
        return FALSE;
    }
    const bool keepsData = options.GetNotDeleteNodeData() != 0 ||
                           options.GetNotDeleteCIData() != 0 || options.GetNotDeleteTCData() != 0;
    const auto question =
        keepsData ? IDM_PROJECT_DELETE_OPTION_QUESTION : IDM_PROJECT_DELETE_ALL_QUESTION;
    return GQuestionMessage(question, MB_YESNO) == IDYES ? TRUE : FALSE;
}

BOOL CVRNIMapping::VRNIProjectDelete(const std::string& strConnect, const std::string& strProject,
                                     const std::string& strUser, const std::string& /*password*/,
                                     const std::string& strSysAbbrev, const std::string& strSysName,
                                     const std::string& strProjectPath,
                                     const std::string& strProjectRoot) {
    TraceMessage(ProjectCallTrace("VRNIProjectDelete", strConnect, strProject, strUser,
                                  strSysAbbrev, strSysName, strProjectPath, strProjectRoot)
                     .c_str());
    m_strHostTitle = GLoadString(IDS_HOST_TITLE);
    std::string mapFile;
    if (!HasVarnelProject(strProject, strProjectRoot, mapFile) ||
        !platform::FileExists(
            ProjectFileName(strProjectRoot, strProject, strProject, IDS_INI_ENDING))) {
        return TRUE;
    }
    if (!StartProjectAdminForCall(*this)) {
        return FALSE;
    }
    const ProjectAdminRelease release(*this);
    TraceMessage("I am before VRN function DeleteCA");
    if (!m_IProjectAdmin.DeleteCA(strProject, strProjectRoot)) {
        GErrorMessage(IDM_PROJECT_NOT_DELETED, MB_OK);
        return FALSE;
    }
    TraceMessage("I am after VRN function DeleteCA");
    return TRUE;
}
