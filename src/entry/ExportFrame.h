// ExportFrame.h - what every export does around its own work: the message module
// initialised and the host's parameters read.
//
// The library's application object is the only one in the process, so its
// message boxes carry its title and load its strings without any switch of
// module state; a Windows build switches it here.
#pragma once

#include "platform/WinTypes.h"
#include "tw.h"

#include <cstdint>
#include <string>

// GMessageInit as every export runs it; when it fails, shows "Fatal Error" in a
// system-modal stop box and returns FALSE.
BOOL InitMessagesForExport();

// A required string parameter, read into a 256-character buffer with the limit 255.
bool ReadStringParam(TwParamList params, const char* name, std::string& value);
// A required long parameter.
bool ReadLongParam(TwParamList params, const char* name, LONG& value);

class CVRNIMapping;
struct MappingCall;

// The first steps of a per-aspect export: the mapping object of a non-zero session
// with the message module initialised, or nullptr when the call ends here.
CVRNIMapping* BeginSessionExport(std::uintptr_t session);

// The dispatcher's parameters as most exports give them: the session's strings, the
// aspect, the view and the command; everything else empty.
MappingCall DefaultCall(const CVRNIMapping& mapping, LONG aspTypeId, LONG aspInstId,
                        const std::string& view, int command);

// The box the exports show when the host cannot name the aspect's object.
void ShowCustomerIdentityFailure();
