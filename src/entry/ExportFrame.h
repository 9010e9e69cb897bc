// ExportFrame.h - what every export does around its own work: the message module
// initialised and the host's parameters read.
//
// The library's application object is the only one in the process, so its
// message boxes carry its title and load its strings without any switch of
// module state; a Windows build switches it here.
#pragma once

#include "platform/WinTypes.h"
#include "tw.h"

#include <string>

// GMessageInit as every export runs it; when it fails, shows "Fatal Error" in a
// system-modal stop box and returns FALSE.
BOOL InitMessagesForExport();

// A required string parameter, read into a 256-character buffer with the limit 255.
bool ReadStringParam(TwParamList params, const char* name, std::string& value);
// A required long parameter.
bool ReadLongParam(TwParamList params, const char* name, LONG& value);
