// ObjectDuplicate.cpp - the duplicate worker: copies the Varnel object behind a
// copied aspect, from the same project or from a library project, into the project
// under a new name, and tells the dispatcher that name.
#include "common/EOOptions.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "mapping/VRNIMapping.h"
#include "objects/NewObjectName.h"
#include "objects/ObjectCreateCall.h"

namespace {

void Trace(const std::string& text) {
    TraceMessage(text.c_str());
}

// The message of a copy that Varnel could not make, by type number 1 to 3.
ResourceId<MessageArg::text> CopyFailedMessage(LONG typeNo) {
    switch (typeNo) {
    case TYPE_NODE:
        return IDM_NODE_NOT_COPIED;
    case TYPE_CIRCUIT:
        return IDM_CIRCUIT_NOT_COPIED;
    default:
        return IDM_TYPE_CIRCUIT_NOT_COPIED;
    }
}

} // namespace

BOOL CVRNIMapping::VRNIDuplicate(const std::string& srcProject, const std::string& srcRoot,
                                 const std::string& srcName, const std::string& project,
                                 const std::string& root, LONG typeNo, const std::string& aspDesc,
                                 const std::string& eoName) {
    Trace("VRNIDuplicate: \nS_Project name: " + srcProject + "\nS_Proj.Root : " + srcRoot +
          "\nS_Asp.Inst.Name : " + srcName + "\nD_Project name: " + project +
          "\nD_Proj.Root : " + root + "\nVrnAspTypeNo : " + std::to_string(typeNo) +
          "\nAspInstDescr: " + aspDesc + "\nEOName: " + eoName);
    // Cleared before anything can fail, so that no earlier call's results linger.
    m_strNewObjectName.clear();
    m_bDeclined = FALSE;
    m_bObjectMade = FALSE;
    CEOOptions options;
    if (!options.SetPath(root, project))
        return FALSE;
    const UINT bulkData = options.GetBulkData();

    if (typeNo == TYPE_PROJECT_DEFAULTS) {
        GWarningMessage(IDM_DUPLICATE_DEFAULTS_NOT_ALLOWED, MB_OK);
        return FALSE;
    }
    const ObjectKind* kind = FindObjectKind(typeNo);
    if (!kind) {
        GErrorMessage(IDM_BAD_ASPECT_TYPE_NUMBER, MB_OK, typeNo);
        return FALSE;
    }

    const NewObjectName newName =
        BuildNewObjectName(*this, *kind, eoName, aspDesc, options, nullptr);
    if (!m_IProjectAdmin.CopyObject(srcProject, srcRoot, srcName, project, root, newName.name,
                                    typeNo, 1)) {
        if (m_IProjectAdmin.LastError() == -1) {
            m_bDeclined = TRUE; // the user declined inside Varnel
            return TRUE;
        }
        if (bulkData == 0)
            return FALSE;
        GErrorMessage(CopyFailedMessage(typeNo), MB_OK, newName.name.c_str());
        // A name that is taken already: the next try takes the next number.
        if (newName.generated)
            WriteNewNumber(typeNo, options);
        return FALSE;
    }

    const std::string copyName = m_IProjectAdmin.LastCopyName();
    const std::string& madeName = copyName.empty() ? newName.name : copyName;
    if (newName.generated && !WriteNewNumber(typeNo, options)) {
        GErrorMessage(IDM_LAST_NUMBER_NOT_WRITTEN, MB_OK, project.c_str());
        // With the counter where it was, the next copy would ask for the same name.
        DiscardNewObject(project, root, madeName, typeNo);
        return FALSE;
    }
    m_strNewObjectName = madeName;
    m_bObjectMade = TRUE;
    Trace("Return VRNIDuplicate");
    return TRUE;
}
