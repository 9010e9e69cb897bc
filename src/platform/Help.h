// Help.h - the Windows help engine.
//
// There is no help viewer here: a request is reported through the message-box
// provider's channel, so that a person sees it on the terminal and the transcript
// records it. On Windows the help engine is Windows's own.
#pragma once

#include "platform/WinTypes.h"

#ifndef _WIN32

#include <cstdint>

// Opens the file at the context number given as `data`; the only command served.
inline constexpr UINT HELP_CONTEXT = 0x0001;

// Asks for help from `file`; TRUE when the request was taken, FALSE
// for a missing file name or another command.
BOOL WinHelpA(HWND owner, const char* file, UINT command, std::uintptr_t data);
#endif
