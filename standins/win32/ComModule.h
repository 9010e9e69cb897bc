// ComModule.h - a stand-in's server module as an in-process COM server on Windows:
// the module names its classes (ServedModule), ComModule.cpp exports what COM and
// regsvr32 call (DllGetClassObject, DllCanUnloadNow, DllRegisterServer,
// DllUnregisterServer; names in ComModule.def).
#pragma once

#include "platform/AutomationRegistration.h"
#include "platform/win32/ComServer.h"

namespace standins {

// The classes of this module, made once.
const platform::win32::ServerModule& ServedModule();

// A class id whose last byte is `index`: a module's classes share the rest.
CLSID ClassIdAt(CLSID base, unsigned char index);

} // namespace standins
