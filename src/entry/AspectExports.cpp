// AspectExports.cpp - the exports of one command on one aspect: they read their
// parameters and hand the command to the dispatcher or straight to its worker.
#include "common/Message.h"
#include "common/ReportExceptions.h"
#include "common/ResourceIds.h"
#include "entry/ExportFrame.h"
#include "entry/Exports.h"
#include "objects/NodeAttributes.h"

namespace {

// "ASPTYPEID", "ASPINSTID" and "VIEWNAME", the parameters most commands take.
struct AspectView {
    LONG aspTypeId = 0;
    LONG aspInstId = 0;
    std::string view;
};

// The && stops at the first failed read, so after FALSE the struct may be only partly filled and
// must not be used.
bool ReadAspectView(TwParamList params, AspectView& read) {
    return ReadAspectParams(params, read.aspTypeId, read.aspInstId) &&
           ReadStringParam(params, "VIEWNAME", read.view);
}

// The commands that take the aspect and a view and go to the dispatcher as they are.
BOOL DispatchAspectView(SessionValue session, TwParamList params, int command) {
    CVRNIMapping* mapping = BeginSessionExport(session);
    AspectView read;
    // The null test has to come first: DefaultCall below dereferences the mapping.
    if (!mapping || !ReadAspectView(params, read)) {
        return FALSE;
    }
    return mapping->VRNIMapping(
        DefaultCall(*mapping, read.aspTypeId, read.aspInstId, read.view, command));
}

// The 28 attribute values; none are read when "Name" is missing.
NodeAttributes ReadNodeAttributes(TwParamList params) {
    NodeAttributes attributes;
    // Without a name the attributes go back as constructed and the create still proceeds;
    // DispatchCreate then records "0" for the circuit's place when no node name is set.
    if (!ReadStringParam(params, kNodeAttributeNames[ATTR_NAME], attributes[ATTR_NAME])) {
        return attributes;
    }
    // The same index picks the parameter's name and its slot, so kNodeAttributeNames must stay in
    // the order of the ATTR_ constants. The results are not checked: one absent entry neither
    // stops the later reads nor fails the create.
    for (std::size_t i = ATTR_NAME + 1; i < kNodeAttributeCount; ++i) {
        ReadStringParam(params, kNodeAttributeNames[i], attributes.m_values[i]);
    }
    return attributes;
}

} // namespace

// Gathers what a create needs in a fixed order: the host's instance data yields the prefix and
// reference designation, and these are what the customer identity is then asked with. A failure in
// either query returns before the dispatcher runs, so no object has been made and the map is
// untouched.
static BOOL CreateAspectObject(SessionValue session, TwParamList params) {
    CVRNIMapping* mapping = BeginSessionExport(session);
    LONG aspTypeId = 0;
    LONG aspInstId = 0;
    std::string description;
    if (!mapping || !ReadAspectParams(params, aspTypeId, aspInstId) ||
        !ReadStringParam(params, "ASPINSTDESC", description)) {
        return FALSE;
    }
    NodeAttributes attributes = ReadNodeAttributes(params);
    std::string prefix, relRefDes, hostDescription, eoName, eoDescription;
    // The id is passed by address, so the identity query and the call below use whatever value it
    // holds afterwards.
    if (!mapping->m_Host.GetAspectInstanceData(&aspInstId, prefix, relRefDes, hostDescription)) {
        GErrorMessage(IDM_NO_ASPECT_DATA, MB_OK);
        return FALSE;
    }
    if (!mapping->m_Host.GetEOCustomerIdentity(aspInstId, prefix, relRefDes, eoName,
                                               eoDescription)) {
        GErrorMessage(IDM_NO_CUSTOMER_ID, MB_OK);
        return FALSE;
    }
    MappingCall call = DefaultCall(*mapping, aspTypeId, aspInstId, "Default", CMD_CREATE);
    call.strEOName = eoName;
    // The description comes from the ASPINSTDESC parameter; hostDescription and eoDescription are
    // filled by the queries but not passed on.
    call.strAspInstDesc = description;
    // The call holds only a pointer to this local, which is enough because VRNIMapping runs the
    // whole command before this function returns.
    call.pAttributes = &attributes;
    // TRUE does not prove that an object exists: when Varnel declines, the dispatcher unregisters
    // the host aspect and returns that result.
    return mapping->VRNIMapping(call);
}

static BOOL DeleteAspectObject(SessionValue session, TwParamList params) {
    CVRNIMapping* mapping = BeginSessionExport(session);
    LONG aspTypeId = 0;
    LONG aspInstId = 0;
    if (!mapping || !ReadAspectParams(params, aspTypeId, aspInstId)) {
        return FALSE;
    }
    std::string eoName, eoDescription;
    // Here the identity is asked with an empty prefix and designation, without the instance data
    // query the create makes first. It comes before the dispatcher takes the map lock, so this
    // early return has no lock to give back.
    if (!mapping->m_Host.GetEOCustomerIdentity(aspInstId, "", "", eoName, eoDescription)) {
        ShowCustomerIdentityFailure();
        return FALSE;
    }
    MappingCall call = DefaultCall(*mapping, aspTypeId, aspInstId, "", CMD_DELETE);
    call.strEOName = eoName;
    // An aspect whose instance has no record in the map counts as deleted: the dispatcher returns
    // TRUE without calling the worker.
    return mapping->VRNIMapping(call);
}

// The dispatcher refuses this with a message while the project has no defaults record; the same
// holds for Attach.
BOOL EOVRNOpen(SessionValue session, TwParamList params) {
    return DispatchAspectView(session, params, CMD_OPEN);
}

BOOL EOVRNPrint(SessionValue session, TwParamList params) {
    return DispatchAspectView(session, params, CMD_PRINT);
}

BOOL EOVRNAttach(SessionValue session, TwParamList params) {
    return DispatchAspectView(session, params, CMD_ATTACH);
}

// Convert, Extract and Split work on a node with a name; for other aspects the dispatcher returns
// FALSE without a message of its own.
BOOL EOVRNConvert(SessionValue session, TwParamList params) {
    return DispatchAspectView(session, params, CMD_CONVERT);
}

BOOL EOVRNExtract(SessionValue session, TwParamList params) {
    return DispatchAspectView(session, params, CMD_EXTRACT);
}

BOOL EOVRNSplit(SessionValue session, TwParamList params) {
    return DispatchAspectView(session, params, CMD_SPLIT);
}

// Has the same condition as Convert, a node with a name, but here the dispatcher shows a message
// when it is not met.
BOOL EOVRNConcatenate(SessionValue session, TwParamList params) {
    return DispatchAspectView(session, params, CMD_CONCATENATE);
}

// Not limited to nodes: the dispatcher asks only that the record has a name.
BOOL EOVRNLockUnlock(SessionValue session, TwParamList params) {
    return DispatchAspectView(session, params, CMD_LOCK_UNLOCK);
}

// Runs the update parameter command. VIEWNAME is not read, and the dispatcher gets an empty view.
BOOL EOVRNInstantiate(SessionValue session, TwParamList params) {
    CVRNIMapping* mapping = BeginSessionExport(session);
    LONG aspTypeId = 0;
    LONG aspInstId = 0;
    if (!mapping || !ReadAspectParams(params, aspTypeId, aspInstId)) {
        return FALSE;
    }
    return mapping->VRNIMapping(
        DefaultCall(*mapping, aspTypeId, aspInstId, "", CMD_UPDATE_PARAMETER));
}

BOOL EOVRNSetOptions(SessionValue session, TwParamList params) {
    CVRNIMapping* mapping = BeginSessionExport(session);
    LONG aspTypeId = 0;
    if (!mapping || !ReadLongParam(params, "ASPTYPEID", aspTypeId)) {
        return FALSE;
    }
    // The worker is called directly, so the exception frame that VRNIMapping supplies for
    // dispatched commands has to be set up here. The type id must be present but is not used
    // further; the options belong to the session's project.
    return RunReportingExceptions(
        [&] { return mapping->VRNISetOptions(mapping->m_strProject, mapping->m_strProjectRoot); });
}

BOOL EOVRNUpdateQdlData(SessionValue session, TwParamList params) {
    CVRNIMapping* mapping = BeginSessionExport(session);
    LONG aspTypeId = 0;
    std::string view;
    if (!mapping || !ReadLongParam(params, "ASPTYPEID", aspTypeId) ||
        !ReadStringParam(params, "VIEWNAME", view)) {
        return FALSE;
    }
    // Also bypasses the dispatcher: no aspect is looked up and the map is not reloaded here, so
    // the worker gets just the session's project, its root and the view.
    return RunReportingExceptions([&] {
        return mapping->VRNIUpdateQdlData(mapping->m_strProject, mapping->m_strProjectRoot, view);
    });
}

// The frame is needed although VRNIMapping has its own, because the parameter reads and host
// queries run before that one is entered.
BOOL EOVRNCreate(SessionValue session, TwParamList params) {
    return RunReportingExceptions([&] { return CreateAspectObject(session, params); });
}

// As with the create, this outer frame covers the identity query; giving back a held map lock is
// left to the inner frame in VRNIMapping.
BOOL EOVRNDelete(SessionValue session, TwParamList params) {
    return RunReportingExceptions([&] { return DeleteAspectObject(session, params); });
}
