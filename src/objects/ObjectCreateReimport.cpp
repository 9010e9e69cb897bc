// ObjectCreateReimport.cpp - the re-import of objects that an export of the project put
// into its help project "EOVRN": the help project's root, the project marked as
// receiving objects in bulk, and the copy of each object back out of the help project.
#include "objects/ObjectCreateReimport.h"

#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "mapping/VRNIMapping.h"
#include "objects/ObjectCreateCall.h"
#include "platform/File.h"
#include "platform/Profile.h"

namespace {

std::string CutLastLevel(const std::string& path) {
    const std::size_t last = path.rfind('\\');
    return last == std::string::npos ? std::string() : path.substr(0, last);
}

} // namespace

std::string ExportRootOf(const std::string& strDataFolder) {
    return CutLastLevel(CutLastLevel(strDataFolder));
}

BOOL WriteBulkData(const CEOOptions& options, const std::string& strProject, const char* value) {
    if (WritePrivateProfileStringA("EOOptions", "BulkData", value, options.GetPath().c_str()))
        return TRUE;
    GErrorMessage(IDM_BULK_DATA_NOT_WRITTEN, MB_OK, (strProject + ".ini").c_str());
    return FALSE;
}

// A type circuit that several exported aspects share was copied by the first of
// them; a failed copy of one is therefore no failure, as long as the type circuit
// is in the project afterwards.
BOOL CVRNIMapping::ReimportObject(const ObjectCreateCall& call, const ObjectKind& kind) {
    const std::string& name = call.Name();
    if (m_IProjectAdmin.CopyObject(kHelpProjectName, call.strExportRoot, name, call.strProject,
                                   call.strProjectRoot, name, kind.nAspTypeNo, 1)) {
        m_bObjectMade = TRUE;
        return TRUE;
    }
    if (kind.nAspTypeNo == 3 &&
        platform::FileExists(TypeCircuitFilePath(call.strProjectRoot, call.strProject, name)))
        return TRUE;
    GErrorMessage(IDM_REIMPORT_COPY_FAILED, MB_OK, call.strProject.c_str(), kind.kindWord,
                  name.c_str());
    return FALSE;
}
