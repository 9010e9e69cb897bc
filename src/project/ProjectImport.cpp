// ProjectImport.cpp - a project folder that the host imported under a new name: its
// mapping and options files take the new name, and Varnel takes the project into its
// administration. The mapping file's records stay as they are.
#include "mapping/VRNIMapping.h"

#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/File.h"
#include "project/ProjectAdminForCall.h"
#include "project/ProjectFiles.h"

BOOL CVRNIMapping::VRNIProjectImport(const std::string& strExported, const std::string& strImported,
                                     const std::string& strProjectRoot) {
    TraceMessage(("VRNIProjectImport: \nProject Export: " + strExported +
                  "\nProject Import: " + strImported + "\nProjectRoot: " + strProjectRoot)
                     .c_str());
    m_strHostTitle = GLoadString(IDS_HOST_TITLE);
    // Both names become file names inside the imported folder, the new one also the
    // folder's: a name that would lead elsewhere has no mapping file there.
    if (!IsProjectFolderName(strExported) || !IsProjectFolderName(strImported)) {
        GErrorMessage(IDM_PROJECT_IMPORT_FAILED, MB_OK);
        return FALSE;
    }
    const std::string mapOld =
        ProjectFileName(strProjectRoot, strImported, strExported, IDS_MAP_ENDING);
    const std::string mapNew =
        ProjectFileName(strProjectRoot, strImported, strImported, IDS_MAP_ENDING);
    TraceMessage(("VRNIProjectImport: pszMapFileOld is  " + mapOld + " ").c_str());
    TraceMessage(("VRNIProjectImport: pszMapFileNew is  " + mapNew + " ").c_str());
    // An import that was cut short after the mapping file got its new name is
    // repeated from there: the new name without the old one is that step done.
    const bool renamed = mapOld != mapNew && !platform::FileExists(mapOld) &&
                         platform::FileExists(mapNew);
    if (!platform::FileExists(mapOld) && !renamed) {
        GErrorMessage(IDM_PROJECT_IMPORT_FAILED, MB_OK);
        return FALSE;
    }
    if (mapOld != mapNew) {
        if (!renamed && !platform::MoveFile(mapOld, mapNew)) {
            TraceMessage("ProjectImport: mapping file does not exist ");
            return FALSE;
        }
        TraceMessage("ProjectImport: I am after  rename  map file");
        const std::string iniOld =
            ProjectFileName(strProjectRoot, strImported, strExported, IDS_INI_ENDING);
        const std::string iniNew =
            ProjectFileName(strProjectRoot, strImported, strImported, IDS_INI_ENDING);
        const bool iniRenamed = !platform::FileExists(iniOld) && platform::FileExists(iniNew);
        if (!iniRenamed && !platform::MoveFile(iniOld, iniNew)) {
            TraceMessage("init file does not exist ");
            // The mapping file takes its old name again, so that the import can be
            // repeated once the options file is there.
            platform::MoveFile(mapNew, mapOld);
            return FALSE;
        }
    }
    if (!StartProjectAdminForCall(*this)) {
        return FALSE;
    }
    const ProjectAdminRelease release(*this);
    if (!m_IProjectAdmin.AddAdministrationData(strImported, strProjectRoot, "", 0)) {
        TraceMessage("ProjectImport: AddAdministrationData could not be executed successfuly ");
        return FALSE;
    }
    return TRUE;
}
