// MessageBoxA.cpp - the library's message boxes, shown through the process's provider,
// which also says whether the last was answered (POSIX; Windows shows its own).
#include "platform/MessageBox.h"
#include "platform/MessageBoxProviders.h"

int MessageBoxA(HWND /*owner*/, const char* text, const char* caption, UINT type) {
    return platform::ShowMessageBox({caption ? caption : "Error", text ? text : "", type});
}

bool platform::LastBoxUnanswered() {
    return ProcessMessageBoxProvider().LastBoxUnanswered();
}
