// MessageBoxA.cpp - the library's message boxes, shown through the process's provider
// (POSIX; Windows shows its own).
#include "platform/MessageBox.h"

int MessageBoxA(HWND /*owner*/, const char* text, const char* caption, UINT type) {
    return platform::ShowMessageBox({caption ? caption : "Error", text ? text : "", type});
}
