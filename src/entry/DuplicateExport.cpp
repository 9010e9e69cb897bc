// DuplicateExport.cpp - EOVRNDuplicate: a copied aspect, whose source object lives
// in the same project or in a library project beside it.
#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ReportExceptions.h"
#include "common/ResourceIds.h"
#include "entry/ExportFrame.h"
#include "entry/Exports.h"
#include "mapping/ArchiveString.h"
#include "mapping/MapFileIO.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "project/ProjectFiles.h"

namespace {

void Trace(const std::string& text) {
    TraceMessage(text.c_str());
}

// The source object in the library project's map.
struct LibraryObject {
    std::string name;
    LONG typeNo = 0;
    std::string aspectTypeName;
};

// Looks the source aspect up in the library project L's mapping file R\L\L.map.
BOOL SearchInLibMap(const std::string& libConnect, const std::string& libProject,
                    const std::string& root, LONG aspTypeId, LONG srcInstId, LibraryObject& found) {
    // A library is a project folder beside the project: a name that is no folder
    // name of the root names no library, and no file outside the root is opened.
    if (!IsProjectFolderName(libProject)) {
        return FALSE;
    }
    const std::string path = ProjectFilePath(root, libProject, ProjectFile::map);
    Trace("SearchInLibMap: \nLibConnectStr: " + libConnect + "\nLibProjName : " + libProject +
          "\nProjectRoot: " + root + "\nEobAspTypeId: " + std::to_string(aspTypeId) +
          "\nAspectInstSrcId : " + std::to_string(srcInstId));
    if (!platform::FileExists(path)) {
        GErrorMessage(IDM_MAP_FILE_MISSING, MB_OK, path.c_str());
        return FALSE;
    }
    CMapList records;
    try {
        records = mapfile::ParseMapFile(path, platform::ReadWholeFile(path));
    } catch (const CArchiveException&) {
        GErrorMessage(IDM_MAP_NOT_IN_FORM, MB_OK, path.c_str());
        return FALSE;
    } catch (const CFileException&) {
        GErrorMessage(IDM_MAP_CANNOT_OPEN, MB_OK, path.c_str());
        return FALSE;
    }
    bool typeSeen = false;
    for (const auto& record : records) {
        if (!typeSeen && record->m_lAspTypeId == aspTypeId) {
            found.aspectTypeName = record->m_strName;
            typeSeen = true;
        }
        if (record->m_lAspInstId == srcInstId) {
            found.name = record->m_strName;
            found.typeNo = record->m_lAspTypeNo;
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

static BOOL DuplicateAspectObject(SessionValue session, TwParamList params) {
    CVRNIMapping* mapping = BeginSessionExport(session);
    LONG aspTypeId = 0, aspSrcId = 0, aspInstId = 0, eoId = 0;
    std::string description, prefix, relRefDes, libConnect, libProject;
    if (!mapping || !ReadLongParam(params, "ASPTYPEID", aspTypeId) ||
        !ReadLongParam(params, "ASPSRCID", aspSrcId) ||
        !ReadLongParam(params, "ASPINSTID", aspInstId) ||
        !ReadStringParam(params, "ASPINSTDESC", description) ||
        !ReadStringParam(params, "ASPPREFIX", prefix) ||
        !ReadStringParam(params, "ASPRELREFDES", relRefDes) ||
        !ReadLongParam(params, "EOID", eoId)) {
        return FALSE;
    }
    // The library entries are left out by a host copying within the project.
    ReadStringParam(params, "LIB_CONNECTSTRING", libConnect);
    ReadStringParam(params, "LIB_PROJ", libProject);

    std::string eoName, eoDescription;
    if (!mapping->m_Host.GetEOCustomerIdentity(aspInstId, prefix, relRefDes, eoName,
                                               eoDescription)) {
        GErrorMessage(IDM_NO_CUSTOMER_ID, MB_OK);
        return FALSE;
    }
    MappingCall call = DefaultCall(*mapping, aspTypeId, aspInstId, "", CMD_DUPLICATE);
    call.strEOName = eoName;
    call.strAspInstDesc = description;
    if (libConnect.empty() || libProject.empty()) {
        Trace("Test Copy Same Project");
        call.lAspSrcId = aspSrcId;
        return mapping->VRNIMapping(call);
    }

    LibraryObject source;
    if (!SearchInLibMap(libConnect, libProject, mapping->m_strProjectRoot, aspTypeId, aspSrcId,
                        source)) {
        MessageBoxA(nullptr, "Instance could not be found in Library", "Orvani - LPS",
                    MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The library's object name becomes a file name in this project's tree.
    if (!IsPlainFileName(source.name)) {
        GErrorMessage(IDM_NAME_LEAVES_PROJECT, MB_OK, source.name.c_str());
        return FALSE;
    }
    Trace("from SearchInLibMap : \nSrcAspInstName : " + source.name + "\nVrnAspTypeNo : " +
          std::to_string(source.typeNo) + "\nVrnAspTypeName : " + source.aspectTypeName);
    LONG destinationTypeId = 0;
    if (!mapping->FindAspTypeIdByName(source.aspectTypeName, destinationTypeId)) {
        GErrorMessage(IDM_TYPE_NOT_IN_DESTINATION, MB_OK);
        return FALSE;
    }
    Trace("from FindDestEobAspTypeId : \nDestEobAspTypeId : " + std::to_string(destinationTypeId));
    call.lAspTypeId = destinationTypeId;
    call.strSrcProjectName = libProject;
    call.strSrcObjectName = source.name;
    call.lSrcTypeNo = source.typeNo;
    const BOOL result = mapping->VRNIMapping(call);
    Trace("Return EOVRNDuplicate");
    return result;
}

BOOL EOVRNDuplicate(SessionValue session, TwParamList params) {
    return RunReportingExceptions([&] { return DuplicateAspectObject(session, params); });
}
