// TraceMessage.cpp - developer trace boxes, shown only while vrn.ini switches them on.
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "common/SuiteOptions.h"
#include "platform/MessageBox.h"

namespace {

// Read when a project session or a project-level command starts.
int g_traceSwitch = 0;

} // namespace

void ReadTraceSwitch() {
    g_traceSwitch = static_cast<int>(ReadSuiteSwitch(IDS_TRACE_SWITCH, 0));
}

void TraceMessage(const char* text) {
    if (g_traceSwitch == 0)
        return;
    std::string title;
    MessageBoxA(nullptr, text, GLoadString(IDS_TRACE_TITLE, &title), MB_ICONEXCLAMATION | MB_OK);
}
