// ComAutomation.cpp - the system's automation servers on Windows: the classes COM
// finds by prog id in the registry and the files it binds through monikers.
#include "platform/AutomationLookup.h"
#include "platform/win32/ComDispatch.h"
#include "platform/win32/WideText.h"

#include <initializer_list>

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

// "path!item" is a file moniker with an item moniker to its right, which is what
// MkParseDisplayName makes of it on Windows. The item is bound here with the file to
// its left, as a composite of the two binds on Windows: wine's file monikers cannot
// parse the "!item" that follows the file (their ParseDisplayName is a stub), and its
// composite monikers bind only what the running object table holds.
HRESULT BindSystemMoniker(const std::string& displayName, const MonikerName& name,
                          DispatchPtr* object) {
    win32::ComApartment apartment;
    if (!apartment.Usable()) {
        return apartment.Status();
    }
    IDispatch* dispatch = nullptr;
    HRESULT hr = S_OK;
    if (name.item.empty()) {
        hr = ::CoGetObject(win32::WideFromCp1252(displayName).c_str(), nullptr, IID_IDispatch,
                           reinterpret_cast<void**>(&dispatch));
    } else {
        IMoniker* file = nullptr;
        IMoniker* item = nullptr;
        IBindCtx* context = nullptr;
        hr = CreateFileMoniker(win32::WideFromCp1252(name.path).c_str(), &file);
        if (SUCCEEDED(hr)) {
            hr = CreateItemMoniker(L"!", win32::WideFromCp1252(name.item).c_str(), &item);
        }
        if (SUCCEEDED(hr)) {
            hr = CreateBindCtx(0, &context);
        }
        if (SUCCEEDED(hr)) {
            hr = item->BindToObject(context, file, IID_IDispatch,
                                    reinterpret_cast<void**>(&dispatch));
        }
        for (IUnknown* used : std::initializer_list<IUnknown*>{context, item, file}) {
            if (used != nullptr) {
                used->Release();
            }
        }
    }
    if (FAILED(hr)) {
        return hr;
    }
    *object = win32::AdoptDispatch(std::move(apartment), dispatch);
    return S_OK;
}

} // namespace platform
