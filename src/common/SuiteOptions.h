// SuiteOptions.h - the switches of the suite's vrn.ini, section "SetVrnMessage".
#pragma once

#include "platform/WinTypes.h"

// The switch whose key is string resource `keyId`, read as an unsigned integer;
// `defaultValue` when vrn.ini, the section or the key is missing.
UINT ReadSuiteSwitch(UINT keyId, int defaultValue);
// The same for a key given by name ("BatchMode").
UINT ReadSuiteSwitch(const char* key, int defaultValue);
