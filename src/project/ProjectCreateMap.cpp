// ProjectCreateMap.cpp - the project's mapping file as project creation finds it,
// completes it, or makes it for a new project.
#include "mapping/MapFileIO.h"
#include "mapping/MapFileLocks.h"
#include "mapping/VRNIMapping.h"
#include "project/ProjectCreateTables.h"

#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "platform/File.h"

using namespace projectcreate;

namespace {

std::unique_ptr<CMapParam> MakeRecord(LONG lAspTypeId, LONG lAspTypeNo, const std::string& name) {
    return CMapParam::Unplaced(lAspTypeId, lAspTypeNo, 0, name);
}

} // namespace

BOOL CVRNIMapping::LoadProjectMap(const std::string& strProject, const std::string& strProjectRoot,
                                  BOOL& bExisting) {
    m_szFileName = ProjectFilePath(strProjectRoot, strProject, ProjectFile::map);
    m_szLockFileName = ProjectFilePath(strProjectRoot, strProject, ProjectFile::lock);
    bExisting = platform::FileExists(m_szFileName) ? TRUE : FALSE;
    if (!bExisting) {
        TraceMessage(" mapping file does not exist ");
        m_MapList.clear(); // the list mirrors the file, which has no records yet
        m_MapFileHeld.reset();
        return TRUE;
    }
    // A map that exists but cannot be read is never taken for a new project's: it
    // would be replaced. The reload asks whether to try again while it is held.
    return ReadAgainMapFile(TRUE);
}

// Another client may change the map while the host registers the types, so the
// record is added to the map as it is now, under its lock, and only when it is still
// missing there.
BOOL CVRNIMapping::AddMissingAspectTypeRecord(LONG lAspTypeId, LONG lAspTypeNo,
                                              const std::string& strName) {
    if (!ReadAgainMapFile(FALSE)) {
        return FALSE;
    }
    BOOL added = AspTypeIdExists(lAspTypeId);
    if (!added) {
        added = AddAspectTypeRecord(lAspTypeId, lAspTypeNo, strName);
    }
    mapfile::RemoveLockFile(m_szLockFileName);
    return added;
}

BOOL CVRNIMapping::CreateProjectMap(const ProjectAspectTypeIds& ids) {
    m_MapFileHeld.reset();
    m_MapList.push_back(
        MakeRecord(CMapParam::kVersionTypeId, CMapParam::kVersionTypeNo, m_strVRNVersion));
    for (AspectTypeIndex index : kNewMapRecordOrder) {
        std::string recordName;
        m_MapList.push_back(MakeRecord(ids[index], kAspectTypes[index].typeNo,
                                       GLoadString(kAspectTypes[index].recordName, recordName)));
    }
    if (mapfile::LockAndStoreMapFile(m_szFileName, m_MapList) != mapfile::StoreResult::stored) {
        m_MapList.clear(); // the list keeps what the file holds: nothing
        GErrorMessage(IDM_MAP_WRITE_FAILED, MB_OK, m_szFileName.c_str());
        return FALSE;
    }
    return TRUE;
}
