// Dispatcher.cpp - VRNIMapping: every per-aspect command of the host reaches its
// worker through here. The map is reloaded, the aspect resolved to its mapping
// record, the command checked against the kind of aspect, the worker run, and the
// map kept in step with what the worker did.
#include "mapping/DispatchLookup.h"
#include "mapping/MapIndex.h"
#include "mapping/VRNIMapping.h"

#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ReportExceptions.h"
#include "common/ResourceIds.h"
#include "objects/NodeAttributes.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include "platform/SyncBatch.h"
#include "project/ProjectRoots.h"

namespace {

void Trace(const std::string& text) {
    TraceMessage(text.c_str());
}

// One pair of enclosing parentheses off a text longer than two characters.
std::string WithoutParentheses(const std::string& text) {
    if (text.size() > 2 && text.front() == '(' && text.back() == ')') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// The index once the records have been looked up before; else a walk, over the map's
// content while no list has been made of it. A command that needs the record's place
// in the list has the list made and looks it up there.
DispatchLookup::Outcome LookUpAspect(DispatchLookup& found, const MapIndex* index,
                                     const MapRecordList& records, LONG srcInstId,
                                     bool needsPosition) {
    if (index && !(needsPosition && index->Content())) {
        return found.Look(*index, srcInstId);
    }
    const MapFileContent* content = records.Deferred();
    return content && !needsPosition ? found.Walk(*content, srcInstId)
                                     : found.Walk(records.List(), srcInstId);
}

bool HoldsLockFromReload(int command) {
    return command == CMD_DELETE || command == CMD_DUPLICATE;
}

} // namespace

BOOL CVRNIMapping::AppendAndWrite(std::unique_ptr<CMapParam> record) {
    m_MapList.push_back(std::move(record));
    if (WriteMapFile(FALSE)) {
        return TRUE;
    }
    m_MapList.pop_back();
    return FALSE;
}

// The new record of a copy that needs no Varnel object of its own: a reference to
// an object that already exists.
BOOL CVRNIMapping::AppendReference(std::unique_ptr<CMapParam> record, const std::string& name,
                                   LONG aspInstId) {
    return AppendAndWrite(
        CMapParam::Unplaced(record->m_lAspTypeId, record->m_lAspTypeNo, aspInstId, name));
}

BOOL CVRNIMapping::UnregisterDeclinedAspect(LONG aspInstId) {
    if (m_Host.UnregisterAspect(aspInstId)) {
        return TRUE;
    }
    GErrorMessage(IDM_CANNOT_DELETE_ASPECT, MB_OK);
    return FALSE;
}

BOOL CVRNIMapping::VRNIMapping(const MappingCall& call) {
    // A command cut short gives back the lock of the map it took.
    return RunReportingExceptions([&] { return Dispatch(call); }, [this] { ReleaseHeldMapLock(); });
}

BOOL CVRNIMapping::Dispatch(const MappingCall& call) {
    ++m_nCommandsDispatched;
    ReadLogSwitch();
    m_bBatchMode = IsBatchMode();
    Trace("VRNMapping 1: \nConnect : " + call.strConnect + "\nProjectName : " + call.strProject +
          "\nEOName : " + call.strEOName + "\nAspTypeId : " + std::to_string(call.lAspTypeId) +
          "\nAspInstId : " + std::to_string(call.lAspInstId) +
          "\nEobAspSrcId : " + std::to_string(call.lAspSrcId) + "\nViewName : " + call.strViewName +
          "\nProjectRoot : " + call.strProjectRoot + "\nAspInstDesc : " + call.strAspInstDesc +
          "\nSrcProjectName : " + call.strSrcProjectName);

    if (call.strViewName == GLoadString(IDS_HELP_VIEW)) {
        ShowCommandHelp(call.strViewName, call.nCommand);
        return TRUE;
    }
    const bool holdsLock = HoldsLockFromReload(call.nCommand);
    if (holdsLock) {
        Trace("mapping: ich bin vor ReadAgainMapFile");
    }
    if (!ReadAgainMapFile(holdsLock ? FALSE : TRUE)) {
        GWarningMessage(IDM_LOCK_ESCAPE, MB_OK);
        return FALSE;
    }

    DispatchLookup found(call.lAspTypeId, call.lAspInstId);
    if (call.strSrcObjectName.empty()) {
        const LONG srcInstId = call.nCommand == CMD_DUPLICATE ? call.lAspSrcId : 0;
        const auto outcome =
            LookUpAspect(found, HeldMapIndex(), m_MapList, srcInstId, call.nCommand == CMD_DELETE);
        if (outcome != DispatchLookup::Outcome::found &&
            outcome != DispatchLookup::Outcome::instanceMissing) {
            if (outcome == DispatchLookup::Outcome::typeMissing) {
                GErrorMessage(IDM_TYPE_NOT_FOUND, MB_OK);
            }
            if (holdsLock) {
                ReleaseMapLock();
            }
            return FALSE;
        }
        if (outcome == DispatchLookup::Outcome::instanceMissing && call.nCommand != CMD_CREATE) {
            if (call.nCommand == CMD_DELETE) {
                ReleaseMapLock(); // the aspect has no Varnel object
                return TRUE;
            }
            GErrorMessage(IDM_INSTANCE_NOT_FOUND, MB_OK);
            if (call.nCommand == CMD_DUPLICATE) {
                ReleaseMapLock();
            }
            return FALSE;
        }
        Trace("VRNMapping 2: \nAspTypeNo:" + std::to_string(found.W->m_lAspTypeNo));
    }

    const BOOL result = RunCommand(call, found);
    if (result) {
        Trace("Return VRNIMapping");
    }
    return result;
}

BOOL CVRNIMapping::RunCommand(const MappingCall& call, DispatchLookup& found) {
    CMapParam& W = *found.W;
    const std::string& T = found.strAspTypeName;
    const LONG tn = found.lTypeNo;
    const std::string& project = call.strProject;
    const std::string& root = call.strProjectRoot;

    switch (call.nCommand) {
    case CMD_CREATE:
        return DispatchCreate(call, found);
    case CMD_DELETE:
        return DispatchDelete(call, found);
    case CMD_OPEN:
        if (!found.bDefaultsExist) {
            GErrorMessage(IDM_PROJECT_NOT_FOUND, MB_OK);
            return FALSE;
        }
        return VRNIOpen(project, root, call.lAspInstId, W.m_strName, W.m_lAspTypeNo,
                        call.strViewName, W.m_strNodeName, W.m_strPCProgItem, W.m_strInstanceName,
                        T);
    case CMD_PRINT:
        return VRNIPrint(project, root, W.m_strName, W.m_lAspTypeNo, call.strViewName);
    case CMD_DUPLICATE:
        return call.strSrcObjectName.empty() ? DispatchDuplicate(call, found)
                                             : DispatchLibraryDuplicate(call, found);
    case CMD_ATTACH:
        if (!found.bDefaultsExist) {
            GErrorMessage(IDM_PROJECT_NOT_FOUND, MB_OK);
            return FALSE;
        }
        return VRNIAttach(project, root, W.m_strName, W.m_lAspTypeNo);
    case CMD_CONVERT:
    case CMD_EXTRACT:
    case CMD_SPLIT:
        if (tn != TYPE_NODE || W.m_strName.empty()) {
            return FALSE;
        }
        return call.nCommand == CMD_CONVERT   ? VRNIConvert(project, root, W.m_strName, tn)
               : call.nCommand == CMD_EXTRACT ? VRNIExtract(project, root, W.m_strName, tn)
                                              : VRNISplit(project, root, W.m_strName, tn);
    case CMD_UPDATE_PARAMETER:
        return DispatchUpdateParameter(call, found);
    case CMD_GENERATE_DB:
        if (tn == TYPE_PROJECT_DEFAULTS) {
            GWarningMessage(IDM_GENERATE_DB_ON_DEFAULTS, MB_OK);
            return TRUE;
        }
        if ((tn != TYPE_CIRCUIT && tn != TYPE_TYPE_CIRCUIT) ||
            T == GLoadString(IDS_TYPE_CIRCUIT_ASPECT)) {
            GErrorMessage(IDM_NOT_DB_OR_CIRCUIT, MB_OK);
            return TRUE;
        }
        return DispatchLogged(call, found);
    case CMD_LOCATE_CIRCUIT:
        if (tn != TYPE_NODE && tn != TYPE_CIRCUIT) {
            GErrorMessage(IDM_NOT_DB_OR_CIRCUIT, MB_OK);
            return TRUE;
        }
        return DispatchLogged(call, found);
    case CMD_INITIALIZE:
        if (tn < TYPE_NODE || tn > TYPE_TYPE_CIRCUIT || T == GLoadString(IDS_TYPE_CIRCUIT_ASPECT) ||
            W.m_strName.empty()) {
            GErrorMessage(IDM_NOT_NODE_OR_CIRCUIT, MB_OK);
            return FALSE;
        }
        if (VRNIInitialize(call.nMultiTarget, project, root, call.lAspInstId, W.m_strName,
                           W.m_lAspTypeNo, call.strViewName, W.m_strNodeName, W.m_strPCProgItem,
                           W.m_strInstanceName, T, 2, call.strEOName)) {
            return TRUE;
        }
        ReleaseHeldMapLock(); // the reload was read-only: any other lock file is another's
        return FALSE;
    case CMD_CONCATENATE:
        if (tn != TYPE_NODE || W.m_strName.empty()) {
            GErrorMessage(IDM_NOT_NODE, MB_OK);
            return FALSE;
        }
        return VRNIConcatenate(project, root, W.m_strName, W.m_lAspTypeNo);
    case CMD_LOCK_UNLOCK:
        if (W.m_strName.empty()) {
            GErrorMessage(IDM_NAME_EMPTY, MB_OK);
            return FALSE;
        }
        return VRNILockUnlock(project, root, W.m_strName, W.m_lAspTypeNo);
    default:
        GErrorMessage(IDM_COMMAND_NOT_FOUND, MB_OK);
        return FALSE;
    }
}

BOOL CVRNIMapping::DispatchCreate(const MappingCall& call, DispatchLookup& found) {
    const LONG tn = found.lTypeNo;
    if (tn == TYPE_PROJECT_DEFAULTS && found.bDefaultsExist) {
        GErrorMessage(IDM_DEFAULTS_EXIST, MB_OK);
        return FALSE;
    }
    if (tn != TYPE_PROJECT_DEFAULTS && !found.bDefaultsExist) {
        GErrorMessage(IDM_DEFAULTS_MISSING, MB_OK);
        return FALSE;
    }
    // What can be known before the object is made is asked first: an object whose
    // record the map cannot take would stay behind without an aspect, under a name
    // that the next try could not have.
    if (!MapCanBeChanged()) {
        GWarningMessage(IDM_LOCK_ESCAPE, MB_OK);
        return FALSE;
    }
    // The new object's files wait for the disk together, and all of them before the map
    // records the object: a crash before then leaves no record of an object whose files
    // did not last.
    const auto createObject = [&] {
        platform::SyncBatch objectFiles;
        if (!VRNICreate(call.strProject, call.strProjectRoot, call.strEOName, tn,
                        call.strAspInstDesc, call.pAttributes)) {
            return false;
        }
        try {
            objectFiles.Sync();
            return true;
        } catch (const CFileException& error) {
            GErrorMessage(IDM_WRITE_ERROR, MB_OK, error.FileName().c_str());
            DiscardUnrecordedObject(call, found.W->m_lAspTypeNo);
            return false;
        }
    };
    if (!createObject()) {
        return FALSE;
    }
    if (m_bDeclined) {
        return UnregisterDeclinedAspect(call.lAspInstId);
    }
    const LONG typeNo = found.W->m_lAspTypeNo;
    if (!ReadAgainMapFile(FALSE)) {
        GWarningMessage(IDM_LOCK_ESCAPE, MB_OK);
        DiscardUnrecordedObject(call, typeNo);
        return FALSE;
    }
    std::unique_ptr<CMapParam> W = std::move(found.W);
    W->m_strName = m_strNewObjectName;
    const NodeAttributes none;
    const NodeAttributes& attributes = call.pAttributes ? *call.pAttributes : none;
    // A circuit that is not inserted anywhere has "0" for its place, also when the host
    // sent no place at all (an interactive create).
    if (attributes[ATTR_NODE_NAME] == "0" || attributes[ATTR_NODE_NAME].empty()) {
        W->m_strNodeName = W->m_strPCProgItem = W->m_strInstanceName = "0";
    } else {
        W->m_strNodeName = attributes[ATTR_NODE_NAME];
        W->m_strPCProgItem = attributes[ATTR_PC_PROG_ITEM];
        W->m_strInstanceName = attributes[ATTR_INSTANCE_NAME];
    }
    if (AppendAndWrite(std::move(W))) {
        return TRUE;
    }
    DiscardUnrecordedObject(call, typeNo);
    return FALSE;
}

void CVRNIMapping::DiscardUnrecordedObject(const MappingCall& call, LONG typeNo) {
    if (m_bObjectMade) {
        DiscardNewObject(call.strProject, call.strProjectRoot, m_strNewObjectName, typeNo);
    }
}

BOOL CVRNIMapping::DispatchDuplicate(const MappingCall& call, DispatchLookup& found) {
    CMapParam& W = *found.W;
    const LONG tn = found.lTypeNo;
    if (tn == TYPE_PROJECT_DEFAULTS || W.m_strName.empty()) {
        ReleaseMapLock();
        return FALSE;
    }
    const std::string typeCircuitFile =
        TypeCircuitFilePath(call.strProjectRoot, call.strProject, W.m_strName);
    // A type circuit of another project, or one already shared, is referred to, not
    // copied.
    if ((tn == TYPE_TYPE_CIRCUIT && !platform::FileExists(typeCircuitFile)) ||
        NameUsedTwice(W.m_strName, TYPE_TYPE_CIRCUIT)) {
        const std::string name = W.m_strName;
        return AppendReference(std::move(found.W), name, call.lAspInstId);
    }
    ReleaseMapLock();
    if (!VRNIDuplicate(call.strProject, call.strProjectRoot, W.m_strName, call.strProject,
                       call.strProjectRoot, W.m_lAspTypeNo, call.strAspInstDesc, call.strEOName)) {
        return FALSE;
    }
    return RecordCopy(call, std::move(found.W));
}

BOOL CVRNIMapping::DispatchLibraryDuplicate(const MappingCall& call, DispatchLookup& found) {
    LONG dbeTypeId = 0;
    if (!m_Host.SearchDBETypeId(dbeTypeId)) {
        GErrorMessage(IDM_DBE_TYPE_NOT_FOUND, MB_OK);
        m_Host.Disconnect();
        ReleaseMapLock();
        return FALSE;
    }
    found.W->m_lAspTypeNo = call.lSrcTypeNo;
    if (call.lAspTypeId == dbeTypeId) {
        return AppendReference(std::move(found.W), call.strSrcObjectName, call.lAspInstId);
    }
    ReleaseMapLock();
    if (!VRNIDuplicate(call.strSrcProjectName, call.strProjectRoot, call.strSrcObjectName,
                       call.strProject, call.strProjectRoot, call.lSrcTypeNo, call.strAspInstDesc,
                       call.strEOName)) {
        return FALSE;
    }
    return RecordCopy(call, std::move(found.W));
}

// After a copy was made: the host aspect goes again when Varnel declined, else the
// copy's record is added under the lock.
BOOL CVRNIMapping::RecordCopy(const MappingCall& call, std::unique_ptr<CMapParam> W) {
    if (m_bDeclined) {
        return UnregisterDeclinedAspect(call.lAspInstId);
    }
    // The copy is made; when its record cannot be added, it goes again, so that no
    // object is left that no aspect reaches and whose name the next copy could not
    // take.
    const LONG typeNo = W->m_lAspTypeNo;
    if (!ReadAgainMapFile(FALSE)) {
        GWarningMessage(IDM_LOCK_ESCAPE, MB_OK);
    } else if (AppendReference(std::move(W), m_strNewObjectName, call.lAspInstId)) {
        return TRUE;
    }
    DiscardUnrecordedObject(call, typeNo);
    return FALSE;
}

BOOL CVRNIMapping::DispatchUpdateParameter(const MappingCall& call, DispatchLookup& found) {
    const CMapParam& W = *found.W;
    const std::string& T = found.strAspTypeName;
    if (T == GLoadString(IDS_TYPE_CIRCUIT_ASPECT)) {
        GErrorMessage(IDM_UPDATE_ON_TYPE_CIRCUIT, MB_OK);
        return FALSE;
    }
    const std::string options =
        ProjectFilePath(call.strProjectRoot, call.strProject, ProjectFile::options);
    std::string designation = call.strEOName;
    if (static_cast<int>(
            GetPrivateProfileIntA("EOOptions", "AbsRefDesInstanceName", 0, options.c_str())) > 0) {
        const int kind = T == GLoadString(IDS_CIRCUIT_ASPECT) ? 3 : 2;
        if (!GetValueFromAbsRefDesign(kind, call.lAspInstId, "", designation)) {
            return FALSE;
        }
        if (designation.empty() || designation == " ") {
            designation = call.strEOName;
        }
    }
    const std::string header =
        WithoutParentheses(designation) + "_" + WithoutParentheses(call.strAspInstDesc);
    m_nLogOpened = OpenLogFile();
    const BOOL result = VRNIUpdateParameter(call.nMultiTarget, call.strProject, call.strProjectRoot,
                                            call.lAspInstId, W.m_strName, W.m_lAspTypeNo,
                                            call.strViewName, W.m_strNodeName, W.m_strPCProgItem,
                                            W.m_strInstanceName, header, T, call.strEOName);
    CloseLogFile();
    if (result) {
        return TRUE;
    }
    if (found.lTypeNo != TYPE_PROJECT_DEFAULTS &&
        call.strViewName == GLoadString(IDS_NODE_FUNCTION_CHART_VIEW)) {
        ReleaseHeldMapLock(); // the reload was read-only: any other lock file is another's
    }
    return FALSE;
}

// Generate DB and Locate Circuit: the worker runs with the parameter log open.
BOOL CVRNIMapping::DispatchLogged(const MappingCall& call, DispatchLookup& found) {
    const CMapParam& W = *found.W;
    std::string scratch;
    m_nLogOpened = OpenLogFile();
    const BOOL result =
        call.nCommand == CMD_GENERATE_DB
            ? VRNIGenerateDB(call.nMultiTarget, call.strProject, call.strProjectRoot,
                             call.lAspInstId, W.m_strName, W.m_lAspTypeNo, call.strViewName,
                             W.m_strNodeName, W.m_strPCProgItem, W.m_strInstanceName, "",
                             found.strAspTypeName, &scratch, call.strEOName)
            : VRNILocateCircuit(call.nMultiTarget, call.strProject, call.strProjectRoot,
                                call.lAspInstId, W.m_strName, W.m_lAspTypeNo, call.strViewName,
                                W.m_strNodeName, W.m_strPCProgItem, W.m_strInstanceName, "",
                                found.strAspTypeName, &scratch, call.strEOName);
    CloseLogFile();
    return result;
}
