// InProcessComServer.h - a small automation object that COM serves from inside the
// test process (Windows only): its class object is registered with COM under a
// made-up class id, and its prog id is written under HKCU\Software\Classes for as
// long as the server lives (and under the machine's classes, which wine reads), so
// that COM finds it as it finds any registered class.
#pragma once

#include "platform/win32/ComObject.h"

#include <ole2.h>

#include <array>
#include <string>

namespace comtest {

// COM's interfaces have no virtual destructors: an object deletes itself in Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The object's members.
// Echo(string text, long count, [in, out] string* echoed) -> bool: echoed becomes the
// text, the euro sign and the count; true when the count is positive.
inline constexpr DISPID kEcho = 1;
// long Count (property): 7.
inline constexpr DISPID kCount = 2;
// Bump([in, out] short* number, [in, out] bool* flag): doubles the number, turns
// the flag over; answers nothing.
inline constexpr DISPID kBump = 3;
// Fail(): raises an exception.
inline constexpr DISPID kFail = 4;
// string Name (property): text with characters in and beyond Windows-1252.
inline constexpr DISPID kName = 5;
// double Ratio (property): a result type the library does not speak.
inline constexpr DISPID kRatio = 6;

inline constexpr const wchar_t* kNameText = L"Ma\u00DF \u00FC \u20AC \u03A9";

class InProcessComServer {
public:
    explicit InProcessComServer(std::wstring progId) : m_progId(std::move(progId)) {
        m_joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        CoRegisterClassObject(kClassId, &m_factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                              &m_cookie);
        const std::wstring classId = L"{5E0D5F3A-8C1B-4E7B-9A55-3B2C6D7E8F01}";
        for (const HKEY root : ClassesRoots()) {
            HKEY key = nullptr;
            if (RegCreateKeyExW(root, (ProgIdKey() + L"\\CLSID").c_str(), 0, nullptr, 0, KEY_WRITE,
                                nullptr, &key, nullptr) == ERROR_SUCCESS) {
                RegSetValueExW(key, nullptr, 0, REG_SZ,
                               reinterpret_cast<const BYTE*>(classId.c_str()),
                               static_cast<DWORD>((classId.size() + 1) * sizeof(wchar_t)));
                RegCloseKey(key);
            }
        }
    }
    ~InProcessComServer() {
        for (const HKEY root : ClassesRoots()) {
            RegDeleteTreeW(root, ProgIdKey().c_str());
        }
        CoRevokeClassObject(m_cookie);
        if (SUCCEEDED(m_joined)) {
            CoUninitialize();
        }
    }
    InProcessComServer(const InProcessComServer&) = delete;
    InProcessComServer& operator=(const InProcessComServer&) = delete;

    // Objects made and not yet released.
    static int& LiveObjects() {
        static int live = 0;
        return live;
    }
    // The text the last Echo received, as COM delivered it.
    static std::wstring& LastEchoText() {
        static std::wstring text;
        return text;
    }

private:
    static constexpr CLSID kClassId = {
        0x5e0d5f3a, 0x8c1b, 0x4e7b, {0x9a, 0x55, 0x3b, 0x2c, 0x6d, 0x7e, 0x8f, 0x01}};

    // Windows reads prog ids from the user's classes before the machine's; wine 8
    // reads only the machine's, which a prefix of the build's own lets the test write.
    static std::array<HKEY, 2> ClassesRoots() { return {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}; }
    std::wstring ProgIdKey() const { return L"Software\\Classes\\" + m_progId; }

    class Object final : public platform::win32::ComObject<IDispatch> {
    public:
        Object() { ++LiveObjects(); }
        ~Object() override { --LiveObjects(); }

        HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
            *count = 0;
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override {
            return E_NOTIMPL;
        }
        HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
            return E_NOTIMPL;
        }

        // The arguments stand last first in the parameters, as COM passes them.
        HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                         VARIANT* result, EXCEPINFO* exception, UINT*) override {
            const auto argument = [&](UINT index) -> VARIANT& {
                return params->rgvarg[params->cArgs - 1 - index];
            };
            const auto expect = [&](std::initializer_list<VARTYPE> types) {
                if (params->cArgs != types.size()) {
                    return DISP_E_BADPARAMCOUNT;
                }
                UINT index = 0;
                for (const VARTYPE type : types) {
                    if (argument(index++).vt != type) {
                        return DISP_E_TYPEMISMATCH;
                    }
                }
                return S_OK;
            };
            const bool method = (flags & DISPATCH_METHOD) != 0;
            const bool property = (flags & DISPATCH_PROPERTYGET) != 0;
            HRESULT hr = S_OK;
            switch (id) {
            case kEcho: {
                if (!method) {
                    return DISP_E_MEMBERNOTFOUND;
                }
                if (FAILED(hr = expect({VT_BSTR, VT_I4, VT_BYREF | VT_BSTR}))) {
                    return hr;
                }
                const BSTR text = argument(0).bstrVal;
                const LONG count = argument(1).lVal;
                LastEchoText().assign(text, SysStringLen(text));
                const std::wstring echoed = LastEchoText() + L"\u20AC" + std::to_wstring(count);
                SysFreeString(*argument(2).pbstrVal);
                *argument(2).pbstrVal = SysAllocString(echoed.c_str());
                result->vt = VT_BOOL;
                result->boolVal = count > 0 ? VARIANT_TRUE : VARIANT_FALSE;
                return S_OK;
            }
            case kCount:
                if (!property) {
                    return DISP_E_MEMBERNOTFOUND;
                }
                result->vt = VT_I4;
                result->lVal = 7;
                return S_OK;
            case kBump:
                if (!method) {
                    return DISP_E_MEMBERNOTFOUND;
                }
                if (FAILED(hr = expect({VT_BYREF | VT_I2, VT_BYREF | VT_BOOL}))) {
                    return hr;
                }
                *argument(0).piVal = static_cast<SHORT>(*argument(0).piVal * 2);
                // Only VARIANT_TRUE is true here, as in every Automation server.
                *argument(1).pboolVal =
                    *argument(1).pboolVal == VARIANT_TRUE ? VARIANT_FALSE : VARIANT_TRUE;
                return S_OK;
            case kFail:
                exception->wCode = 1001;
                exception->bstrSource = SysAllocString(L"comtest");
                exception->bstrDescription = SysAllocString(L"asked to fail");
                return DISP_E_EXCEPTION;
            case kName:
                result->vt = VT_BSTR;
                result->bstrVal = SysAllocString(kNameText);
                return S_OK;
            case kRatio:
                result->vt = VT_R8;
                result->dblVal = 0.5;
                return S_OK;
            default:
                return DISP_E_MEMBERNOTFOUND;
            }
        }
    };

    // Lives as long as the server; COM's references to it do not own it.
    class Factory final : public IClassFactory {
    public:
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
            if (iid != IID_IUnknown && iid != IID_IClassFactory) {
                *object = nullptr;
                return E_NOINTERFACE;
            }
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
        ULONG STDMETHODCALLTYPE Release() override { return 1; }
        HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid,
                                                 void** object) override {
            if (outer != nullptr) {
                return CLASS_E_NOAGGREGATION;
            }
            Object* made = new Object;
            const HRESULT hr = made->QueryInterface(iid, object);
            made->Release();
            return hr;
        }
        HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
    };

    std::wstring m_progId;
    HRESULT m_joined = E_FAIL;
    Factory m_factory;
    DWORD m_cookie = 0;
};

#pragma GCC diagnostic pop

} // namespace comtest
