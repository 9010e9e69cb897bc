// FindParentNode.cpp - the node that owns a DB section or a circuit, found through
// the absolute reference designations: the node whose control designation is the
// section's or circuit's own, or its leading part up to a ".".
#include "mapping/VRNIMapping.h"

#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/AsciiText.h"

namespace {

// =A1 owns =A1 and =A1.B2, but not =A12: the node's designation must end where one
// level of the designation ends. Only the leading part counts: a node's designation
// met further inside would name another branch of the structure.
bool DesignationBelongsToNode(const std::string& designation, const std::string& node) {
    return platform::EqualNoCase(designation, node) ||
           (designation.size() > node.size() && designation.compare(0, node.size(), node) == 0 &&
            designation[node.size()] == '.');
}

} // namespace

BOOL CVRNIMapping::FindParentNode(const std::string& designation, LONG nodeTypeId,
                                  LONG& nodeAspInstId, std::string& nodeName) {
    int count = 0;
    std::string nodeDesignation;
    for (const auto& record : m_MapList) {
        if (record->m_lAspTypeId != nodeTypeId || record->m_lAspInstId == 0) {
            continue;
        }
        if (!GetValueFromAbsRefDesign(1, record->m_lAspInstId, "", nodeDesignation)) {
            return FALSE;
        }
        if (nodeDesignation.empty()) {
            GErrorMessage(IDM_NODE_WITHOUT_ABS_REF, MB_OK);
            return FALSE;
        }
        if (DesignationBelongsToNode(designation, nodeDesignation)) {
            ++count;
            nodeAspInstId = record->m_lAspInstId;
            nodeName = record->m_strName;
        }
    }
    if (count == 0) {
        GErrorMessage(IDM_PARENT_NODE_NOT_FOUND, MB_OK);
        return FALSE;
    }
    if (count > 1) {
        GErrorMessage(IDM_ABS_REF_NOT_UNIQUE, MB_OK, nodeDesignation.c_str());
        return FALSE;
    }
    return TRUE;
}
