// ComDispatch.cpp - calls through a COM object's IDispatch, with the conversion of
// the platform's variants to VARIANTs and back.
#include "platform/win32/ComDispatch.h"

#include "platform/win32/WideText.h"

#include <utility>

namespace platform::win32 {
namespace {

std::string TextOf(BSTR text) {
    return Cp1252FromWide(std::wstring_view(text, SysStringLen(text)));
}

// The value of a variant as a VARIANT the caller owns; a by-reference variant gives
// the value of its variable.
VARIANT ToVariant(const Variant& value) {
    VARIANT converted;
    VariantInit(&converted);
    switch (value.Type()) {
    case VarType::empty:
        break;
    case VarType::i2:
    case VarType::refI2:
        converted.vt = VT_I2;
        converted.iVal = value.AsShort();
        break;
    case VarType::i4:
    case VarType::refI4:
        converted.vt = VT_I4;
        converted.lVal = value.AsLong();
        break;
    case VarType::boolean:
    case VarType::refBoolean:
        converted.vt = VT_BOOL;
        converted.boolVal = value.AsBool() ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case VarType::string:
    case VarType::refString: {
        const std::wstring wide = WideFromCp1252(value.AsString());
        converted.vt = VT_BSTR;
        converted.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        break;
    }
    }
    return converted;
}

// A VARIANT as a variant; DISP_E_TYPEMISMATCH for a type the platform does not speak.
HRESULT FromVariant(const VARIANT& value, Variant* converted) {
    switch (value.vt) {
    case VT_EMPTY:
        *converted = Variant();
        return S_OK;
    case VT_I2:
        *converted = Variant::Short(value.iVal);
        return S_OK;
    case VT_I4:
        *converted = Variant::Long(value.lVal);
        return S_OK;
    case VT_BOOL:
        *converted = Variant::Bool(value.boolVal != VARIANT_FALSE);
        return S_OK;
    case VT_BSTR:
        *converted = Variant::String(TextOf(value.bstrVal));
        return S_OK;
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

bool IsByReference(VarType type) {
    return type == VarType::refI2 || type == VarType::refI4 || type == VarType::refBoolean ||
           type == VarType::refString;
}

// A by-reference VARIANT that lets the object write into `value`.
VARIANT ReferenceTo(VARIANT& value) {
    VARIANT reference;
    VariantInit(&reference);
    reference.vt = static_cast<VARTYPE>(VT_BYREF | value.vt);
    switch (value.vt) {
    case VT_I2:
        reference.piVal = &value.iVal;
        break;
    case VT_I4:
        reference.plVal = &value.lVal;
        break;
    case VT_BOOL:
        reference.pboolVal = &value.boolVal;
        break;
    case VT_BSTR:
        reference.pbstrVal = &value.bstrVal;
        break;
    default:
        break;
    }
    return reference;
}

// Writes the out value the object left in `value` into the variable of `argument`.
void CopyBack(const VARIANT& value, const Variant& argument) {
    switch (argument.Type()) {
    case VarType::refI2:
        argument.RefShort() = value.iVal;
        break;
    case VarType::refI4:
        argument.RefLong() = value.lVal;
        break;
    case VarType::refBoolean:
        argument.RefBool() = value.boolVal != VARIANT_FALSE;
        break;
    case VarType::refString:
        argument.RefString() = TextOf(value.bstrVal);
        break;
    default:
        break;
    }
}

// VARIANTs this side owns, cleared (their strings freed) when they go.
struct OwnedVariants {
    explicit OwnedVariants(std::size_t count) : values(count) {
        for (VARIANT& value : values) {
            VariantInit(&value);
        }
    }
    ~OwnedVariants() {
        for (VARIANT& value : values) {
            VariantClear(&value);
        }
    }
    OwnedVariants(const OwnedVariants&) = delete;
    OwnedVariants& operator=(const OwnedVariants&) = delete;
    std::vector<VARIANT> values;
};

// The strings of an exception the object raised are the caller's to free.
void FreeException(EXCEPINFO& exception) {
    if (exception.pfnDeferredFillIn != nullptr) {
        exception.pfnDeferredFillIn(&exception);
    }
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
}

class ComDispatch final : public Dispatch {
public:
    ComDispatch(ComApartment apartment, IDispatch* dispatch)
        : m_apartment(std::move(apartment)), m_dispatch(dispatch) {}
    // The apartment, a member, leaves COM after the interface is released here.
    ~ComDispatch() override { m_dispatch->Release(); }
    ComDispatch(const ComDispatch&) = delete;
    ComDispatch& operator=(const ComDispatch&) = delete;

    HRESULT Invoke(DISPID id, WORD flags, std::vector<Variant>& args, Variant* result) override;

private:
    ComApartment m_apartment;
    IDispatch* m_dispatch;
};

HRESULT ComDispatch::Invoke(DISPID id, WORD flags, std::vector<Variant>& args, Variant* result) {
    // The values stay here; a by-reference argument passes a reference to its value,
    // so that the object's out value lands in it. COM takes the arguments last first.
    const std::size_t count = args.size();
    OwnedVariants values(count);
    std::vector<VARIANT> passed(count);
    for (std::size_t i = 0; i < count; ++i) {
        values.values[i] = ToVariant(args[i]);
        passed[count - 1 - i] =
            IsByReference(args[i].Type()) ? ReferenceTo(values.values[i]) : values.values[i];
    }
    DISPPARAMS params{passed.data(), nullptr, static_cast<UINT>(count), 0};
    OwnedVariants answer(1);
    EXCEPINFO exception{};
    UINT wrongArgument = 0;
    HRESULT hr = m_dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                    answer.values.data(), &exception, &wrongArgument);
    if (hr == DISP_E_EXCEPTION) {
        FreeException(exception);
    }
    if (FAILED(hr)) {
        return hr;
    }
    for (std::size_t i = 0; i < count; ++i) {
        CopyBack(values.values[i], args[i]);
    }
    if (result != nullptr) {
        hr = FromVariant(answer.values[0], result);
    }
    return hr;
}

} // namespace

ComApartment::ComApartment() noexcept
    : m_joined(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}

ComApartment::~ComApartment() {
    if (SUCCEEDED(m_joined)) {
        CoUninitialize();
    }
}

ComApartment::ComApartment(ComApartment&& other) noexcept
    : m_joined(std::exchange(other.m_joined, E_FAIL)) {}

DispatchPtr AdoptDispatch(ComApartment apartment, IDispatch* dispatch) {
    return std::make_shared<ComDispatch>(std::move(apartment), dispatch);
}

} // namespace platform::win32
