// ObjectCreateImport.cpp - objects that arrive with a "Name" and attribute values:
// Varnel imports them, and their data files are copied into the project.
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "mapping/VRNIMapping.h"
#include "objects/ObjectCreateCall.h"
#include "objects/ObjectCreateDataFiles.h"

#include <algorithm>

namespace {

ProjectAdmin::NodeImportValues NodeValues(const NodeAttributes& attributes) {
    ProjectAdmin::NodeImportValues values;
    std::copy_n(attributes.m_values.begin(), values.size(), values.begin());
    return values;
}

// Name, QDLVersion, NodeType, Comment, Option1 … Option15.
ProjectAdmin::CircuitImportValues CircuitValues(const NodeAttributes& attributes) {
    ProjectAdmin::CircuitImportValues values;
    values[0] = attributes[ATTR_NAME];
    std::copy(attributes.m_values.begin() + ATTR_QDL_VERSION,
              attributes.m_values.begin() + ATTR_OPTION15 + 1, values.begin() + 1);
    return values;
}

BOOL CallImportMethod(ProjectAdmin& admin, const ObjectCreateCall& call) {
    const std::string& project = call.strProject;
    const std::string& root = call.strProjectRoot;
    switch (call.nAspTypeNo) {
    case 1:
        return admin.ImportNode(project, root, NodeValues(call.attributes));
    case 2:
        return admin.ImportCircuit(project, root, CircuitValues(call.attributes));
    default:
        return admin.ImportTypeCircuit(project, root, CircuitValues(call.attributes));
    }
}

} // namespace

// The data files are looked at first, so that an import whose files would land
// outside the project is refused before Varnel makes the object.
BOOL CVRNIMapping::ImportObject(const ObjectCreateCall& call, const ObjectKind& kind) {
    std::vector<DataFileCopy> copies;
    if (!ListDataFileCopies(kind.nAspTypeNo, call.DataFolder(), call.Name(),
                            ProjectFolder(call.strProjectRoot, call.strProject), copies))
        return FALSE;
    if (!CallImportMethod(m_IProjectAdmin, call)) {
        GErrorMessage(kind.idCreateFailed, MB_OK);
        return FALSE;
    }
    m_bObjectMade = TRUE;
    CopyDataFiles(copies);
    return TRUE;
}
