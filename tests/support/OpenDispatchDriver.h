// OpenDispatchDriver.h - a dispatch driver whose typed calls a test may make directly,
// as a client class of the library does from inside.
#pragma once

#include "platform/AutomationDriver.h"

class OpenDispatchDriver : public COleDispatchDriver {
public:
    using COleDispatchDriver::GetLongProperty;
    using COleDispatchDriver::GetStringProperty;
    using COleDispatchDriver::InvokeBoolMethod;
};
