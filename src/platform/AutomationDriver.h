// AutomationDriver.h - the client side of an automation object: a dispatch driver
// holds at most one object and calls its members by dispatch id.
//
// Client classes derive from it and give each member of the server's table a
// typed function. A call that the object cannot take (no object, a member or an
// argument list it does not know, a result that is not of the expected type) is a
// failed call: methods answer FALSE, properties the caller's fallback value, and
// LastCallError() keeps the reason.
#pragma once

#include "platform/Automation.h"

#include <string>
#include <vector>

class COleDispatchDriver {
public:
    COleDispatchDriver() = default;
    virtual ~COleDispatchDriver() = default;
    COleDispatchDriver(const COleDispatchDriver&) = delete;
    COleDispatchDriver& operator=(const COleDispatchDriver&) = delete;

    // Releases the object held and creates one of the class of the prog id.
    bool CreateDispatch(const std::string& progId);
    // Releases the object held and takes over the reference given.
    void AttachDispatch(platform::DispatchPtr dispatch);
    void ReleaseDispatch();
    bool IsAttached() const noexcept { return m_lpDispatch != nullptr; }

    // The result of the last creation or call; S_OK after a call that went through.
    HRESULT LastCallError() const noexcept { return m_hrLastCall; }

    // Calls a method; the by-reference arguments receive the out values.
    HRESULT Invoke(DISPID id, WORD flags, std::vector<platform::Variant> args,
                   platform::Variant* result);

protected:
    // A method that answers a Boolean: TRUE only when the call went through and
    // the answer is true.
    BOOL InvokeBoolMethod(DISPID id, std::vector<platform::Variant> args);
    std::string GetStringProperty(DISPID id);
    LONG GetLongProperty(DISPID id, LONG whenFailed);

    platform::DispatchPtr m_lpDispatch;

private:
    HRESULT m_hrLastCall = S_OK;
};
