// SimpleCommands.cpp - Attach, Convert, Extract, Split, Concatenate and Lock/Unlock:
// commands that the Varnel server carries out on one object. The library checks
// the kind of object, hands the call over and passes the result back; none of them
// changes the mapping file.
#include "common/EOOptions.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "mapping/VRNIMapping.h"
#include "platform/File.h"

namespace {

// Each command traces its arguments, turns away a type number it cannot serve with a message box,
// and otherwise makes one call on m_IProjectAdmin. The four node commands differ just in a message
// and a member pointer, so they share RunNodeOperation; VRNILockUnlock accepts a range of types,
// and VRNIAttach goes through the project's options and CopyObject. TRUE does not prove that the
// server did anything: VRNIAttach also returns it for bulk data, for a type circuit without a file
// and for a copy the user declined.
void TraceObjectCommand(const char* worker, const std::string& project, const std::string& root,
                        const std::string& name, LONG typeNo) {
    TraceMessage((std::string(worker) + ": \nProject name: " + project + "\nProj.Root : " + root +
                  "\nAsp.Type No : " + std::to_string(typeNo) + "\nAsp.Inst.Name : " + name)
                     .c_str());
}

using NodeMethod = BOOL (ProjectAdmin::*)(const std::string& project, const std::string& root,
                                          const std::string& object);

// The maintenance operations that only a node has.
BOOL RunNodeOperation(ProjectAdmin& admin, const char* worker, ResourceId<> notNodeMessage,
                      NodeMethod method, const std::string& project, const std::string& root,
                      const std::string& name, LONG typeNo) {
    // Traced before the type check, so that a refused call shows in the log too.
    TraceObjectCommand(worker, project, root, name, typeNo);
    if (typeNo != TYPE_NODE) {
        GErrorMessage(notNodeMessage, MB_OK);
        return FALSE;
    }
    // The member pointer selects the server call, and its BOOL goes back unchanged; a failure
    // there gets no message here, unlike a wrong type.
    return (admin.*method)(project, root, name);
}

} // namespace

BOOL CVRNIMapping::VRNIConvert(const std::string& project, const std::string& root,
                               const std::string& name, LONG typeNo) {
    return RunNodeOperation(m_IProjectAdmin, "VRNIConvert", IDM_ONLY_NODE, &ProjectAdmin::Convert,
                            project, root, name, typeNo);
}

BOOL CVRNIMapping::VRNIExtract(const std::string& project, const std::string& root,
                               const std::string& name, LONG typeNo) {
    return RunNodeOperation(m_IProjectAdmin, "VRNIExtract", IDM_ONLY_NODE, &ProjectAdmin::Extract,
                            project, root, name, typeNo);
}

BOOL CVRNIMapping::VRNISplit(const std::string& project, const std::string& root,
                             const std::string& name, LONG typeNo) {
    return RunNodeOperation(m_IProjectAdmin, "VRNISplit", IDM_ONLY_NODE, &ProjectAdmin::Split,
                            project, root, name, typeNo);
}

BOOL CVRNIMapping::VRNIConcatenate(const std::string& project, const std::string& root,
                                   const std::string& name, LONG typeNo) {
    // Has its own message for a wrong type, where the other three node commands share
    // IDM_ONLY_NODE.
    return RunNodeOperation(m_IProjectAdmin, "VRNIConcatenate", IDM_CONCATENATE_NOT_NODE,
                            &ProjectAdmin::Concatenate, project, root, name, typeNo);
}

BOOL CVRNIMapping::VRNILockUnlock(const std::string& project, const std::string& root,
                                  const std::string& name, LONG typeNo) {
    TraceObjectCommand("VRNILockUnlock", project, root, name, typeNo);
    // The range test relies on the type numbers running without a gap from node to type circuit, 1
    // to 3: 0 and 4 are both refused.
    if (typeNo < TYPE_NODE || typeNo > TYPE_TYPE_CIRCUIT) {
        GErrorMessage(IDM_BAD_ASPECT_TYPE_NUMBER, MB_OK, typeNo);
        return FALSE;
    }
    return m_IProjectAdmin.LockUnlock(project, root, name, typeNo);
}

// Attaches an object of the project to the aspect: a copy without a source object.
BOOL CVRNIMapping::VRNIAttach(const std::string& project, const std::string& root,
                              const std::string& name, LONG typeNo) {
    TraceObjectCommand("VRNIAttach", project, root, name, typeNo);
    {
        // The options object lives in this block alone and is destroyed before the server is
        // called.
        CEOOptions options;
        if (!options.SetPath(root, project))
            return FALSE;
        // With bulk data nothing is attached: the user gets a warning, and the caller sees a
        // command that was dealt with.
        if (options.GetBulkData() != 0) {
            GWarningMessage(IDM_ATTACH_BULK_DATA, MB_OK);
            return TRUE;
        }
    }
    std::string object = name;
    switch (typeNo) {
    case TYPE_PROJECT_DEFAULTS:
        // Project defaults are passed on without a name; the one the caller gave appears in the
        // trace only.
        object.clear();
        break;
    case TYPE_NODE:
    case TYPE_CIRCUIT:
        break;
    case TYPE_TYPE_CIRCUIT:
        // Without its file in the project, a type circuit ends here with a notice and TRUE, and
        // CopyObject is not called.
        if (!platform::FileExists(TypeCircuitFilePath(root, project, name))) {
            GInfoMessage(IDM_TYPE_CIRCUIT_ONLY_REFERENCED, MB_OK, name.c_str());
            return TRUE;
        }
        break;
    default:
        GErrorMessage(IDM_BAD_ASPECT_TYPE_NUMBER, MB_OK, typeNo);
        return FALSE;
    }
    // The three empty source arguments stand for the absent source, and the final argument is 0
    // where VRNIDuplicate passes 1. After a failed copy LastError decides: -2 gives FALSE, -1
    // gives TRUE.
    if (m_IProjectAdmin.CopyObject("", "", "", project, root, object, typeNo, 0))
        return TRUE;
    // A refusal by the user inside Varnel is no failure of the command.
    return m_IProjectAdmin.LastError() < -1 ? FALSE : TRUE;
}
