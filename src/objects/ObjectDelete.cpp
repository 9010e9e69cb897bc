// ObjectDelete.cpp - the delete worker: whether the Varnel object behind a deleted
// host aspect goes too, a circuit or type circuit taken out of the node charts that
// use it first, and the object deleted by the Varnel server; what a deleted node held
// is no longer placed.
//
// The project's options may keep nodes, circuits or type circuits in Varnel although
// their aspects go; a type circuit that other aspects still refer to always stays.
#include "common/EOOptions.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "host/AspectStatus.h"
#include "mapping/VRNIMapping.h"
#include "platform/AsciiText.h"
#include "platform/File.h"

#include <vector>

namespace {

constexpr int kDeletionMode = 4;

// The node's chart went with the node: what its records placed there (circuits, DB
// sections) is inserted nowhere now, and the map and the host say so, as after an
// Initialize. The dispatcher holds the map's lock.
void UnplaceFromDeletedNode(CVRNIMapping& mapping, const std::string& node, LONG nodeAspect) {
    std::vector<LONG> placed;
    for (const auto& record : mapping.m_MapList) {
        if (record->m_lAspInstId > 0 && record->m_lAspInstId != nodeAspect &&
            platform::EqualNoCase(record->m_strNodeName, node)) {
            placed.push_back(record->m_lAspInstId);
        }
    }
    for (const LONG aspInstId : placed) {
        if (mapping.UpdateMapRecord(aspInstId, "0", "0", "0", 5)) {
            mapping.m_Host.UpdateAspectStatus(aspInstId, kNotInsertedStatus);
        }
    }
}

} // namespace

// Varnel kept the object after Initialize took its instance out of the node chart:
// its record and the host say so, as after an Initialize of its own. The dispatcher
// holds the map's lock.
BOOL CVRNIMapping::DeleteTakenOutObject(const std::string& project, const std::string& root,
                                        LONG aspInstId, const std::string& name, LONG typeNo) {
    if (m_IProjectAdmin.DeleteObject(project, root, name, typeNo)) {
        return TRUE;
    }
    if (m_bInstancesTakenOut) {
        UpdateMapRecord(aspInstId, "0", "0", "0", 5);
        m_Host.UpdateAspectStatus(aspInstId, kNotInsertedStatus);
    }
    return FALSE;
}

BOOL CVRNIMapping::VRNIDelete(const std::string& project, const std::string& root, LONG aspInstId,
                              const std::string& name, LONG typeNo, const std::string& view,
                              const std::string& nodeName, const std::string& progItem,
                              const std::string& instanceName, const std::string& aspectTypeName,
                              const std::string& eoName) {
    TraceMessage(("VRNIDelete: \nProject name: " + project + "\nProj.Root : " + root +
                  "\nAsp.Type No : " + std::to_string(typeNo) + "\nAsp.Inst.Name : " + name)
                     .c_str());
    CEOOptions options;
    if (!options.SetPath(root, project)) {
        return FALSE;
    }
    auto keptInVarnel = [&] {
        switch (typeNo) {
        case TYPE_NODE:
            return options.GetNotDeleteNodeData() != 0;
        case TYPE_CIRCUIT:
            return options.GetNotDeleteCIData() != 0;
        default:
            return options.GetNotDeleteTCData() != 0;
        }
    };
    auto takenOutOfNodes = [&] {
        if (VRNIInitialize(0, project, root, aspInstId, name, typeNo, view, nodeName, progItem,
                           instanceName, aspectTypeName, kDeletionMode, eoName)) {
            return true;
        }
        GErrorMessage(IDM_INITIALIZE_ASPECT_FAILED, MB_OK);
        return false;
    };

    switch (typeNo) {
    case TYPE_PROJECT_DEFAULTS:
        GErrorMessage(IDM_DEFAULTS_NOT_DELETABLE, MB_OK);
        return FALSE;
    case TYPE_NODE:
        if (keptInVarnel()) {
            return TRUE;
        }
        if (!m_IProjectAdmin.DeleteObject(project, root, name, typeNo)) {
            return FALSE;
        }
        UnplaceFromDeletedNode(*this, name, aspInstId);
        return TRUE;
    case TYPE_CIRCUIT:
        if (keptInVarnel()) {
            return TRUE;
        }
        if (!takenOutOfNodes()) {
            return FALSE;
        }
        return DeleteTakenOutObject(project, root, aspInstId, name, typeNo);
    case TYPE_TYPE_CIRCUIT:
        if (keptInVarnel()) {
            return TRUE;
        }
        if (!takenOutOfNodes()) {
            return FALSE;
        }
        // Kept in another project (a library's), or still used by another aspect: the
        // record of the aspect being deleted is still in the list and counts.
        if (!platform::FileExists(TypeCircuitFilePath(root, project, name)) ||
            NameUsedTwice(name, TYPE_TYPE_CIRCUIT)) {
            return TRUE;
        }
        return DeleteTakenOutObject(project, root, aspInstId, name, typeNo);
    default:
        GErrorMessage(IDM_BAD_ASPECT_TYPE_NUMBER, MB_OK, static_cast<int>(typeNo));
        return FALSE;
    }
}
