// ProjectCreateRegistration.cpp - registering the library's aspect types and their
// command/view pairs with the host.
#include "mapping/VRNIMapping.h"
#include "project/ProjectCreateRequest.h"
#include "project/ProjectCreateTables.h"

#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"

using namespace projectcreate;

// Registers the library's aspect types and command/view pairs with the host, one request per table
// entry. RegisterProjectAspectTypes has to run first: it fills the id array that
// RegisterProjectCommandViews then indexes to attach each pair to its type. Both loops stop at the
// first failure, and nothing here takes back what was registered before it. Each request's
// parameters live in a local TwRequest, so the early returns free them too.
BOOL CVRNIMapping::RegisterAspectType(const std::string& strTypeName,
                                      const std::string& strDescription, LONG& lAspTypeId,
                                      TwHandle hTw) {
    TwRequest request;
    // The description also serves as presentation text and default instance name.
    if (!request.AddString("ASPSYSLIB", "eovrnasi.dll") ||
        !request.AddString("ASPTYPENAME", strTypeName) ||
        !request.AddString("ASPTYPEDESC", strDescription) ||
        !request.AddString("ASPTYPEPRES", strDescription) ||
        !request.AddString("ASPINSTDFLNAME", strDescription)) {
        return FALSE;
    }
    // The id goes to a local first, so lAspTypeId changes only once the host has accepted the
    // type.
    TwLong id = 0;
    if (!TwRegisterAspectType(hTw, request.List(), &id)) {
        return FALSE;
    }
    lAspTypeId = id;
    return TRUE;
}

// A refusal by the host is shown to the user here; a parameter list that cannot be built returns
// FALSE without a message. The new id is only traced, as no caller needs it.
BOOL CVRNIMapping::RegisterCommandView(LONG lAspTypeId, const std::string& strCmdName,
                                       const std::string& strCmdDesc,
                                       const std::string& strViewDesc,
                                       const std::string& strViewName, TwHandle hTw) {
    TwRequest request;
    if (!request.AddLong("ASPTYPEID", lAspTypeId) || !request.AddString("CMDNAME", strCmdName) ||
        !request.AddString("CMDDESC", strCmdDesc) || !request.AddString("VIEWDESC", strViewDesc) ||
        !request.AddString("VIEWNAME", strViewName)) {
        return FALSE;
    }
    TwLong id = 0;
    if (!TwRegisterCommandView(hTw, request.List(), &id)) {
        GErrorMessage(IDM_COMMAND_VIEW_FAILED, MB_OK);
        return FALSE;
    }
    TraceMessage(("CommandViewID is " + std::to_string(id)).c_str());
    TraceMessage(("RegisterCommandView: " + strCmdName + "\n" + strCmdDesc + "\n" + strViewDesc +
                  "\n" + strViewName)
                     .c_str());
    return TRUE;
}

// ids is filled in table order, so ids[i] belongs to the type whose AspectTypeIndex is i. If a
// registration fails, its entry and the later ones keep the caller's values.
BOOL CVRNIMapping::RegisterProjectAspectTypes(BOOL bExisting, ProjectAspectTypeIds& ids) {
    for (std::size_t i = 0; i < kAspectTypeCount; ++i) {
        const AspectTypeEntry& type = kAspectTypes[i];
        std::string typeName, description;
        if (!RegisterAspectType(GLoadString(type.typeName, typeName),
                                GLoadString(type.description, description), ids[i], m_Host.m_hTw)) {
            return FALSE;
        }
        TraceMessage((type.traceText + std::to_string(ids[i])).c_str());
        // A new project's map is written whole once everything is registered.
        if (bExisting && !AspTypeIdExists(ids[i])) {
            std::string recordName;
            // The test above looks at the list in memory; this call reads the file again, so a
            // record that another client has added meanwhile counts as success.
            if (!AddMissingAspectTypeRecord(ids[i], type.typeNo,
                                            GLoadString(type.recordName, recordName))) {
                GErrorMessage(IDM_ASPECT_TYPE_NOT_MAPPED, MB_OK);
                return FALSE;
            }
        }
    }
    return TRUE;
}

BOOL CVRNIMapping::RegisterProjectCommandViews(const ProjectAspectTypeIds& ids) {
    for (const CommandViewEntry& entry : CommandViewRegistrations()) {
        std::string command, commandText, view, viewText;
        // The view's text goes before its name, the reverse of the command's two arguments. All
        // four are strings, so a swap would still compile.
        if (!RegisterCommandView(ids[entry.aspectType], GLoadString(entry.command.name, command),
                                 GLoadString(entry.command.text, commandText),
                                 GLoadString(entry.view.text, viewText),
                                 GLoadString(entry.view.name, view), m_Host.m_hTw)) {
            return FALSE;
        }
    }
    return TRUE;
}
