// ExportFrame.cpp - the export frame's steps.
#include "entry/ExportFrame.h"

#include "common/Message.h"
#include "mapping/VRNIMapping.h"
#include "platform/MessageBox.h"

namespace {
// Both string parameters and their terminator have to fit in this many bytes, which makes 255
// characters the longest value ReadStringParam can pass on.
constexpr int kStringBufferSize = 256;
constexpr int kStringLimit = kStringBufferSize - 1;
} // namespace

BOOL InitMessagesForExport() {
    if (GMessageInit(nullptr, 0)) {
        return TRUE;
    }
    AfxMessageBox("Fatal Error", MB_ICONSTOP | MB_SYSTEMMODAL);
    return FALSE;
}

bool ReadStringParam(TwParamList params, const char* name, std::string& value) {
    char buffer[kStringBufferSize] = {};
    // The buffer starts zeroed, so a call that writes no more than the limit leaves the last byte
    // as a terminator for the assignment below. When the parameter is missing, the caller's string
    // keeps the value it had.
    if (!TwFindStringParam(params, name, buffer, kStringLimit)) {
        return false;
    }
    value = buffer;
    return true;
}

bool ReadLongParam(TwParamList params, const char* name, LONG& value) {
    return TwFindLongParam(params, name, &value) != 0;
}

CVRNIMapping* BeginSessionExport(std::uintptr_t session) {
    // The session is tested first, so a zero session returns without initialising the message
    // module or showing its "Fatal Error" box.
    if (session == 0 || !InitMessagesForExport()) {
        return nullptr;
    }
    return SessionObject(session);
}

MappingCall DefaultCall(const CVRNIMapping& mapping, LONG aspTypeId, LONG aspInstId,
                        const std::string& view, int command) {
    MappingCall call;
    call.strConnect = mapping.m_strConnect;
    call.strProject = mapping.m_strProject;
    call.lAspTypeId = aspTypeId;
    call.lAspInstId = aspInstId;
    call.strViewName = view;
    call.nCommand = command;
    call.strProjectRoot = mapping.m_strProjectRoot;
    return call;
}

void ShowCustomerIdentityFailure() {
    MessageBoxA(nullptr, "Cannot execute GetEOCustomerIdentity successfully", "Orvani - LPS",
                MB_OK | MB_ICONEXCLAMATION);
}
