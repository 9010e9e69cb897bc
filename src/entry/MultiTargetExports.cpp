// MultiTargetExports.cpp - the chart commands the host may call for several
// selected aspects at once: one call, one dispatch per aspect.
#include "common/Message.h"
#include "common/ReportExceptions.h"
#include "common/ResourceIds.h"
#include "entry/ExportFrame.h"
#include "entry/Exports.h"

namespace {

// What the host says of one aspect: its object's name and, for Update Parameter,
// its description. False when the host cannot say; the failure is shown.
bool AskHostForAspect(CVRNIMapping& mapping, int command, LONG aspInstId, std::string& eoName,
                      std::string& description) {
    std::string eoDescription;
    if (command != CMD_UPDATE_PARAMETER) {
        if (!mapping.m_Host.GetEOCustomerIdentity(aspInstId, "", "", eoName, eoDescription)) {
            ShowCustomerIdentityFailure();
            return false;
        }
        return true;
    }
    std::string prefix, relRefDes;
    if (!mapping.m_Host.GetAspectInstanceData(&aspInstId, prefix, relRefDes, description)) {
        GErrorMessage(IDM_NO_ASPECT_DATA, MB_OK);
        return false;
    }
    if (!mapping.m_Host.GetEOCustomerIdentity(aspInstId, prefix, relRefDes, eoName,
                                              eoDescription)) {
        GErrorMessage(IDM_NO_CUSTOMER_ID, MB_OK);
        return false;
    }
    return true;
}

BOOL DispatchOne(CVRNIMapping& mapping, MappingCall call, LONG aspInstId) {
    call.lAspInstId = aspInstId;
    if (!AskHostForAspect(mapping, call.nCommand, aspInstId, call.strEOName, call.strAspInstDesc)) {
        return FALSE;
    }
    return mapping.VRNIMapping(call);
}

// The series: "ASPINSTID1" … "ASPINSTID<n>", one dispatch each; the worker ends it
// early by counting all n done (finished, or cancelled by the user).
BOOL DispatchTargets(SessionValue session, TwParamList params, int command) {
    CVRNIMapping* mapping = BeginSessionExport(session);
    LONG aspTypeId = 0;
    LONG aspInstId = 0;
    std::string view;
    if (!mapping || !ReadAspectParams(params, aspTypeId, aspInstId) ||
        !ReadStringParam(params, "VIEWNAME", view)) {
        return FALSE;
    }
    LONG targets = 0;
    if (!ReadLongParam(params, "MULTI_TARGET", targets)) {
        targets = 0;
    }
    MappingCall call = DefaultCall(*mapping, aspTypeId, aspInstId, view, command);
    if (targets <= 0) {
        return DispatchOne(*mapping, call, aspInstId);
    }
    call.nMultiTarget = static_cast<int>(targets);
    mapping->m_bMultiConfirmed = FALSE;
    mapping->m_nMultiDone = 0;
    mapping->m_nMultiProblems = 0;
    mapping->m_nMultiNotDone = 0;
    for (LONG i = 1; i <= targets; ++i) {
        LONG target = 0;
        if (!ReadLongParam(params, ("ASPINSTID" + std::to_string(i)).c_str(), target)) {
            return FALSE;
        }
        if (!DispatchOne(*mapping, call, target)) {
            return FALSE;
        }
        if (mapping->m_nMultiDone == targets) {
            return TRUE;
        }
    }
    return TRUE;
}

BOOL RunMultiTarget(SessionValue session, TwParamList params, int command) {
    return RunReportingExceptions([&] { return DispatchTargets(session, params, command); });
}

} // namespace

BOOL EOVRNUpdateParameter(SessionValue session, TwParamList params) {
    return RunMultiTarget(session, params, CMD_UPDATE_PARAMETER);
}

BOOL EOVRNGenerateDB(SessionValue session, TwParamList params) {
    return RunMultiTarget(session, params, CMD_GENERATE_DB);
}

BOOL EOVRNLocateCircuit(SessionValue session, TwParamList params) {
    return RunMultiTarget(session, params, CMD_LOCATE_CIRCUIT);
}

BOOL EOVRNInitialize(SessionValue session, TwParamList params) {
    return RunMultiTarget(session, params, CMD_INITIALIZE);
}
