// AutomationDriver.cpp - the client side of an automation object.
#include "platform/AutomationDriver.h"

using platform::Variant;
using platform::VarType;

bool COleDispatchDriver::CreateDispatch(const std::string& progId) {
    ReleaseDispatch();
    m_hrLastCall = platform::CreateObject(progId, &m_lpDispatch);
    return SUCCEEDED(m_hrLastCall);
}

void COleDispatchDriver::AttachDispatch(platform::DispatchPtr dispatch) {
    m_lpDispatch = std::move(dispatch);
}

void COleDispatchDriver::ReleaseDispatch() {
    m_lpDispatch.reset();
}

HRESULT COleDispatchDriver::Invoke(DISPID id, WORD flags, std::vector<Variant> args,
                                   Variant* result) {
    if (!m_lpDispatch) {
        m_hrLastCall = E_POINTER;
    } else {
        m_hrLastCall = m_lpDispatch->Invoke(id, flags, args, result);
    }
    return m_hrLastCall;
}

namespace {

// The result of a call that went through, or an empty variant with the call error
// set when it did not or the result is not of the type asked for.
Variant Expect(HRESULT hr, Variant result, VarType type, HRESULT& lastCall) {
    if (FAILED(hr)) {
        return {};
    }
    if (result.Type() != type) {
        lastCall = DISP_E_TYPEMISMATCH;
        return {};
    }
    return result;
}

} // namespace

BOOL COleDispatchDriver::InvokeBoolMethod(DISPID id, std::vector<Variant> args) {
    Variant result;
    const HRESULT hr = Invoke(id, DISPATCH_METHOD, std::move(args), &result);
    result = Expect(hr, std::move(result), VarType::boolean, m_hrLastCall);
    return result.Type() == VarType::boolean && result.AsBool() ? TRUE : FALSE;
}

std::string COleDispatchDriver::GetStringProperty(DISPID id) {
    Variant result;
    const HRESULT hr = Invoke(id, DISPATCH_PROPERTYGET, {}, &result);
    result = Expect(hr, std::move(result), VarType::string, m_hrLastCall);
    return result.Type() == VarType::string ? result.AsString() : std::string();
}

LONG COleDispatchDriver::GetLongProperty(DISPID id, LONG whenFailed) {
    Variant result;
    const HRESULT hr = Invoke(id, DISPATCH_PROPERTYGET, {}, &result);
    result = Expect(hr, std::move(result), VarType::i4, m_hrLastCall);
    return result.Type() == VarType::i4 ? result.AsLong() : whenFailed;
}
