// ExportFrame.cpp - the export frame's steps.
#include "entry/ExportFrame.h"

#include "common/Message.h"

namespace {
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
    if (!TwFindStringParam(params, name, buffer, kStringLimit)) {
        return false;
    }
    value = buffer;
    return true;
}

bool ReadLongParam(TwParamList params, const char* name, LONG& value) {
    return TwFindLongParam(params, name, &value) != 0;
}
