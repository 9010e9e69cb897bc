// ComAutomation.cpp - the system's automation servers on Windows: the classes COM
// finds by prog id in the registry and the files it binds through monikers.
#include "platform/AutomationLookup.h"
#include "platform/win32/ComDispatch.h"
#include "platform/win32/WideText.h"

namespace platform {

HRESULT CreateSystemObject(const std::string& progId, DispatchPtr* object) {
    win32::ComApartment apartment;
    if (!apartment.Usable()) {
        return apartment.Status();
    }
    CLSID classId;
    HRESULT hr = CLSIDFromProgID(win32::WideFromCp1252(progId).c_str(), &classId);
    // The registry has no such prog id: no server is registered for it.
    if (hr == CO_E_CLASSSTRING) {
        return REGDB_E_CLASSNOTREG;
    }
    if (FAILED(hr)) {
        return hr;
    }
    IDispatch* dispatch = nullptr;
    hr = CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(&dispatch));
    if (FAILED(hr)) {
        return hr;
    }
    *object = win32::AdoptDispatch(std::move(apartment), dispatch);
    return S_OK;
}

HRESULT BindSystemMoniker(const std::string& displayName, const MonikerName&, DispatchPtr* object) {
    win32::ComApartment apartment;
    if (!apartment.Usable()) {
        return apartment.Status();
    }
    IDispatch* dispatch = nullptr;
    const HRESULT hr = ::CoGetObject(win32::WideFromCp1252(displayName).c_str(), nullptr,
                                     IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    if (FAILED(hr)) {
        return hr;
    }
    *object = win32::AdoptDispatch(std::move(apartment), dispatch);
    return S_OK;
}

} // namespace platform
