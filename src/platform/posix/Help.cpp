// Help.cpp - help requests, reported through the message-box provider's channel (POSIX;
// Windows has its own help engine).
#include "platform/Help.h"

#include "platform/MessageBox.h"

BOOL WinHelpA(HWND /*owner*/, const char* file, UINT command, std::uintptr_t data) {
    if (file == nullptr || command != HELP_CONTEXT)
        return FALSE;
    platform::ReportHelpRequest(file, static_cast<unsigned long>(data));
    return TRUE;
}
