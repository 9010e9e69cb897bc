// ComServer.cpp - in-process COM servers over the platform's dispatch objects.
#include "platform/win32/ComServer.h"

#include "platform/AutomationServer.h"
#include "platform/win32/ComObject.h"
#include "platform/win32/WideText.h"

#include <oleidl.h>
#include <olectl.h>

#include <cwctype>
#include <deque>
#include <memory>
#include <string_view>

namespace platform::win32 {
namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// A null BSTR is how COM writes an empty string, so it gives empty text without being read. The
// length comes from SysStringLen, not from a terminator, so embedded zero characters go into the
// conversion too.
std::string ServerTextOf(BSTR text) {
    return text == nullptr ? std::string()
                           : Cp1252FromWide(std::wstring_view(text, SysStringLen(text)));
}

// Allocates a new BSTR that the receiver must free. The length is passed explicitly, so the text
// is not cut at an embedded zero character.
BSTR BstrOf(const std::string& text) {
    const std::wstring wide = WideFromCp1252(text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// Compares character by character after towlower, so the lengths must match first; that check also
// keeps b[i] in range. Which letters beyond ASCII count as equal depends on the C locale in force.
bool SameNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) {
            return false;
        }
    }
    return true;
}

// The variables by-reference arguments refer to during a call; a deque keeps them
// where they are while more are added.
struct ReferencedValues {
    std::deque<std::int16_t> shorts;
    std::deque<LONG> longs;
    // Unlike a vector of bool, a deque of bool holds real bool objects, so Variant::Ref can be
    // given a reference to one.
    std::deque<bool> bools;
    std::deque<std::string> strings;
};

// A VARIANT as a variant: values as they are, references through a variable of
// `values`. False for a type the platform does not speak.
bool ToArgument(const VARIANT& value, ReferencedValues& values, Variant* argument) {
    // The whole type tag must match, flags included: VT_BYREF | VT_I4 takes the reference case and
    // plain VT_I4 the value case. A tag not listed, VT_EMPTY among them, is refused.
    switch (value.vt) {
    case VT_I2:
        *argument = Variant::Short(value.iVal);
        return true;
    case VT_I4:
        *argument = Variant::Long(value.lVal);
        return true;
    case VT_BOOL:
        *argument = Variant::Bool(value.boolVal != VARIANT_FALSE);
        return true;
    case VT_BSTR:
        *argument = Variant::String(ServerTextOf(value.bstrVal));
        return true;
    case VT_BYREF | VT_I2:
        *argument = Variant::Ref(values.shorts.emplace_back(*value.piVal));
        return true;
    case VT_BYREF | VT_I4:
        *argument = Variant::Ref(values.longs.emplace_back(*value.plVal));
        return true;
    case VT_BYREF | VT_BOOL:
        *argument = Variant::Ref(values.bools.emplace_back(*value.pboolVal != VARIANT_FALSE));
        return true;
    case VT_BYREF | VT_BSTR:
        *argument = Variant::Ref(values.strings.emplace_back(ServerTextOf(*value.pbstrVal)));
        return true;
    case VT_BYREF | VT_VARIANT:
        // Scripting callers often pass a variable as a reference to a whole VARIANT. The inner one
        // is converted by the same rules, so a plain value inside it becomes a plain value and
        // gets no out value later.
        return ToArgument(*value.pvarVal, values, argument);
    default:
        return false;
    }
}

// Writes the server's out value of a by-reference argument back into the caller's
// variable.
void WriteOutValue(const Variant& argument, VARIANT& value) {
    // Follows the same step inward that ToArgument took, so that the fields read below belong to
    // the VARIANT the argument was made from.
    if (value.vt == (VT_BYREF | VT_VARIANT)) {
        WriteOutValue(argument, *value.pvarVal);
        return;
    }
    // The choice goes by the argument's type, which ToArgument set from the VARIANT's tag; refI2,
    // for example, means piVal is the valid pointer. Arguments passed by value reach the default
    // and leave the caller's VARIANT untouched.
    switch (argument.Type()) {
    case VarType::refI2:
        *value.piVal = argument.RefShort();
        break;
    case VarType::refI4:
        *value.plVal = argument.RefLong();
        break;
    case VarType::refBoolean:
        *value.pboolVal = argument.RefBool() ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case VarType::refString:
        // The caller's variable owns its string, so the old BSTR is freed before the pointer is
        // overwritten; otherwise each call would leak one.
        SysFreeString(*value.pbstrVal);
        *value.pbstrVal = BstrOf(argument.RefString());
        break;
    default:
        break;
    }
}

// Fills an out parameter whose previous content counts as uninitialized, hence VariantInit and not
// VariantClear. An answer that is empty or by reference leaves VT_EMPTY, and a string result
// becomes the caller's to free.
void ToResult(const Variant& answer, VARIANT* result) {
    VariantInit(result);
    switch (answer.Type()) {
    case VarType::i2:
        result->vt = VT_I2;
        result->iVal = answer.AsShort();
        break;
    case VarType::i4:
        result->vt = VT_I4;
        result->lVal = answer.AsLong();
        break;
    case VarType::boolean:
        result->vt = VT_BOOL;
        result->boolVal = answer.AsBool() ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case VarType::string:
        result->vt = VT_BSTR;
        result->bstrVal = BstrOf(answer.AsString());
        break;
    default:
        break;
    }
}

// Presents a platform Dispatch as a COM IDispatch. A caller turns a name into an id with
// GetIDsOfNames and passes that id to Invoke, which converts the arguments, calls the object, and
// converts out values and result back. The wrapped object is destroyed with the last COM
// reference.
class ServedDispatch final : public ComObject<IDispatch> {
public:
    explicit ServedDispatch(Dispatch* object) : m_object(object) {}

    // A count of zero tells callers that no type information exists, so they have to bind by name
    // at run time.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info != nullptr) {
            *info = nullptr;
        }
        return DISP_E_BADINDEX;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        HRESULT hr = S_OK;
        for (UINT i = 0; i < count; ++i) {
            // All ids start as unknown, so every early return below leaves the caller's array in a
            // defined state.
            ids[i] = DISPID_UNKNOWN;
        }
        // Names can be looked up only in an object with a method table; for another kind of
        // Dispatch every name is unknown, though Invoke still works with a known id.
        const auto* table = dynamic_cast<const TableDispatch*>(m_object.get());
        if (count == 0 || table == nullptr) {
            return DISP_E_UNKNOWNNAME;
        }
        for (const DispatchMember& member : table->Members()) {
            if (SameNoCase(names[0], WideFromCp1252(member.name))) {
                ids[0] = member.id;
            }
        }
        // Names after the first would be those of named arguments, which Invoke refuses, so asking
        // for them fails the call. Even then ids[0] keeps the member's id if the first name was
        // found.
        if (ids[0] == DISPID_UNKNOWN || count > 1) {
            hr = DISP_E_UNKNOWNNAME;
        }
        return hr;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrongArgument) override {
        // Null params count as a call without arguments; the loops below then never touch the
        // pointer.
        const UINT count = params == nullptr ? 0 : params->cArgs;
        if (params != nullptr && params->cNamedArgs > 0) {
            return DISP_E_NONAMEDARGS;
        }
        // Declared before args, and so destroyed after it: the by-reference variants in args refer
        // to variables held here.
        ReferencedValues values;
        std::vector<Variant> args(count);
        // With three arguments, args[0] is read from rgvarg[2] and args[2] from rgvarg[0].
        for (UINT i = 0; i < count; ++i) {
            // COM passes the arguments last first.
            if (!ToArgument(params->rgvarg[count - 1 - i], values, &args[i])) {
                // The index reported is the position in rgvarg, not the natural one: the first of
                // three arguments is reported as 2.
                if (wrongArgument != nullptr) {
                    *wrongArgument = count - 1 - i;
                }
                return DISP_E_TYPEMISMATCH;
            }
        }
        Variant answer;
        const HRESULT hr = m_object->Invoke(id, flags, args, &answer);
        // The object's answer is only an HRESULT, so the description is a fixed text. Its BSTR
        // passes to the caller, who frees it along with the EXCEPINFO.
        if (hr == DISP_E_EXCEPTION && exception != nullptr) {
            *exception = EXCEPINFO{};
            exception->scode = E_FAIL;
            exception->bstrDescription = SysAllocString(L"The server's method failed.");
        }
        // After a failed call neither out values nor a result are written, so the caller's
        // variables keep what they held.
        if (FAILED(hr)) {
            return hr;
        }
        for (UINT i = 0; i < count; ++i) {
            WriteOutValue(args[i], params->rgvarg[count - 1 - i]);
        }
        if (result != nullptr) {
            ToResult(answer, result);
        }
        return S_OK;
    }

private:
    std::unique_ptr<Dispatch> m_object;
};

// Hands out the interface `iid` of a newly made dispatch object.
HRESULT Serve(Dispatch* object, REFIID iid, void** result) {
    if (object == nullptr) {
        return E_FAIL;
    }
    // Ownership of the object passes to the wrapper, which starts with one reference.
    // QueryInterface adds the caller's on success, and Release drops the first. If the interface
    // is refused, that Release destroys the wrapper and the object with it.
    IDispatch* served = ServeDispatch(object);
    const HRESULT hr = served->QueryInterface(iid, result);
    served->Release();
    return hr;
}

// What a file moniker binds: the file, loaded through IPersistFile, whose items an
// item moniker asks for through IOleItemContainer. Asked for IDispatch itself, it
// binds the file without an item.
class FileObject final : public IPersistFile, public IOleItemContainer {
public:
    FileObject(const ServerModule& module, CLSID classId) : m_module(module), m_classId(classId) {}
    FileObject(const FileObject&) = delete;
    FileObject& operator=(const FileObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        // IUnknown is answered through the IPersistFile base each time, because COM compares
        // IUnknown pointers to tell whether two interfaces belong to one object, and the two bases
        // have different addresses.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IPersist) ||
            IsEqualIID(iid, IID_IPersistFile)) {
            *object = static_cast<IPersistFile*>(this);
        } else if (IsEqualIID(iid, IID_IParseDisplayName) || IsEqualIID(iid, IID_IOleContainer) ||
                   IsEqualIID(iid, IID_IOleItemContainer)) {
            *object = static_cast<IOleItemContainer*>(this);
        } else if (IsEqualIID(iid, IID_IDispatch) && m_loaded) {
            // Returns directly because Serve has already counted the caller's reference, and on
            // the new dispatch object, not on this one. Before Load there is no path to bind, so
            // the same request ends in E_NOINTERFACE.
            return Serve(m_module.bind(m_path, std::string()), iid, object);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const ULONG left = --m_references;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IPersistFile
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* classId) override {
        *classId = m_classId;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE Load(LPCOLESTR name, DWORD) override {
        // Only the path is recorded; the file is first needed when bind is called with it, for an
        // item or for the file itself.
        m_path = Cp1252FromWide(name);
        m_loaded = true;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SaveCompleted(LPCOLESTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetCurFile(LPOLESTR* name) override {
        // The name is returned in memory from the COM task allocator, which the caller frees. A
        // path of 5 characters takes 6 wide characters, the last for the terminator that copy does
        // not write.
        const std::wstring wide = WideFromCp1252(m_path);
        *name = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(wchar_t)));
        if (*name == nullptr) {
            return E_OUTOFMEMORY;
        }
        wide.copy(*name, wide.size());
        (*name)[wide.size()] = L'\0';
        return S_OK;
    }

    // IOleItemContainer: "!item" after the file's name is an item moniker.
    HRESULT STDMETHODCALLTYPE ParseDisplayName(IBindCtx*, LPOLESTR name, ULONG* eaten,
                                               IMoniker** moniker) override {
        *moniker = nullptr;
        if (name == nullptr || name[0] != L'!') {
            return MK_E_SYNTAX;
        }
        *eaten = static_cast<ULONG>(wcslen(name));
        // The whole rest of the name is one item: for "!abc", eaten is 4 and the item moniker is
        // made for "abc".
        return CreateItemMoniker(L"!", name + 1, moniker);
    }
    HRESULT STDMETHODCALLTYPE EnumObjects(DWORD, IEnumUnknown** objects) override {
        *objects = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE LockContainer(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetObject(LPOLESTR item, DWORD, IBindCtx*, REFIID iid,
                                        void** object) override {
        *object = nullptr;
        // The path comes from Load, and the item is the text after the "!". A null from bind is
        // reported as a missing object, which tells a moniker's caller more than the E_FAIL Serve
        // would give.
        Dispatch* bound = m_module.bind(m_path, Cp1252FromWide(item));
        return bound == nullptr ? MK_E_NOOBJECT : Serve(bound, iid, object);
    }
    HRESULT STDMETHODCALLTYPE GetObjectStorage(LPOLESTR, IBindCtx*, REFIID,
                                               void** storage) override {
        *storage = nullptr;
        return MK_E_NOSTORAGE;
    }
    HRESULT STDMETHODCALLTYPE IsRunning(LPOLESTR) override { return S_OK; }

private:
    // Private, so that the object can live only on the heap and end only through Release.
    ~FileObject() = default;

    // Held by reference, as in Factory, so the module must outlive every object and factory made
    // from it.
    const ServerModule& m_module;
    CLSID m_classId;
    std::string m_path;
    bool m_loaded = false;
    std::atomic<ULONG> m_references{1};
};

class Factory final : public ComObject<IClassFactory> {
public:
    Factory(const ServerModule& module, std::size_t index) : m_module(module), m_index(index) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        if (outer != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        const ServerClass& made = m_module.classes[m_index];
        // A file moniker asks the file class for the file's persistence first.
        if (m_index == 0 && m_module.bind && !IsEqualIID(iid, IID_IDispatch) &&
            !IsEqualIID(iid, IID_IUnknown)) {
            auto* file = new FileObject(m_module, made.classId);
            // Same pattern as in Serve: the first reference is dropped after the query, so a
            // refused interface frees the file object at once.
            const HRESULT hr = file->QueryInterface(iid, object);
            file->Release();
            return hr;
        }
        // A prog id that make cannot serve gives null here, which Serve turns into E_FAIL.
        return Serve(m_module.make(made.progId), iid, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    const ServerModule& m_module;
    std::size_t m_index;
};

#pragma GCC diagnostic pop

std::wstring ClassIdText(const CLSID& classId) {
    // The braced text of a GUID has 38 characters, 39 with its terminator, so the buffer suffices.
    wchar_t text[40] = {};
    StringFromGUID2(classId, text, 40);
    return text;
}

const std::wstring kClasses = L"Software\\Classes\\";

// Creates the key if it is absent and sets one string value in it; a null name means the key's
// default value.
bool SetValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, (kClasses + key).c_str(), 0, nullptr, 0, KEY_WRITE,
                        nullptr, &opened, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    // The size is in bytes and includes the terminator: "Apartment", 9 characters, is stored as 20
    // bytes.
    const LONG set = RegSetValueExW(opened, name, 0, REG_SZ,
                                    reinterpret_cast<const BYTE*>(value.c_str()),
                                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
    return set == ERROR_SUCCESS;
}

// Reads the default value of a key. A missing key, a value that is not a string and one too long
// for the buffer all give an empty string, which callers cannot tell from a value that is empty.
std::wstring ValueOf(const std::wstring& key) {
    wchar_t value[256] = {};
    DWORD size = sizeof(value) - sizeof(wchar_t);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, (kClasses + key).c_str(), nullptr, RRF_RT_REG_SZ, nullptr,
                     value, &size) != ERROR_SUCCESS) {
        return {};
    }
    return value;
}

// Removes a key with everything below it. Results are ignored, so a key that is already gone is no
// error. The key must not be empty, as the path would then name the classes root itself.
void DeleteKey(const std::wstring& key) {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, (kClasses + key).c_str());
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, (kClasses + key).c_str());
}

} // namespace

IDispatch* ServeDispatch(Dispatch* object) {
    return new ServedDispatch(object);
}

HRESULT GetServerClassObject(const ServerModule& module, REFCLSID classId, REFIID iid,
                             void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    for (std::size_t i = 0; i < module.classes.size(); ++i) {
        if (IsEqualCLSID(classId, module.classes[i].classId)) {
            // The index goes to the factory because position matters: index 0 is the file class.
            auto* factory = new Factory(module, i);
            const HRESULT hr = factory->QueryInterface(iid, object);
            factory->Release();
            return hr;
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT RegisterServerModule(const ServerModule& module, HINSTANCE instance) {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(instance, path, MAX_PATH);
    // A length equal to MAX_PATH means the path was cut off, and a truncated path must not be
    // registered as the server's location.
    if (length == 0 || length == MAX_PATH) {
        return SELFREG_E_CLASS;
    }
    bool written = true;
    for (const ServerClass& served : module.classes) {
        const std::wstring progId = WideFromCp1252(served.progId);
        const std::wstring description = WideFromCp1252(served.description);
        const std::wstring classKey = L"CLSID\\" + ClassIdText(served.classId);
        // The chain stops at the first failure and, as written stays false, later classes and the
        // file type are skipped too. Entries written before it remain.
        written = written && SetValue(progId, nullptr, description) &&
                  SetValue(progId + L"\\CLSID", nullptr, ClassIdText(served.classId)) &&
                  SetValue(classKey, nullptr, description) &&
                  SetValue(classKey + L"\\ProgID", nullptr, progId) &&
                  SetValue(classKey + L"\\InprocServer32", nullptr, path) &&
                  SetValue(classKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
    }
    if (!module.fileType.empty() && !module.classes.empty()) {
        written = written && SetValue(WideFromCp1252(module.fileType), nullptr,
                                      WideFromCp1252(module.classes.front().progId));
    }
    return written ? S_OK : SELFREG_E_CLASS;
}

HRESULT UnregisterServerModule(const ServerModule& module) {
    if (!module.fileType.empty() && !module.classes.empty()) {
        const std::wstring fileType = WideFromCp1252(module.fileType);
        // The file type is left alone when another program took it over.
        if (ValueOf(fileType) == WideFromCp1252(module.classes.front().progId)) {
            DeleteKey(fileType);
        }
    }
    for (const ServerClass& served : module.classes) {
        DeleteKey(WideFromCp1252(served.progId));
        // Deleting the class id's key takes its ProgID and InprocServer32 subkeys along.
        DeleteKey(L"CLSID\\" + ClassIdText(served.classId));
    }
    return S_OK;
}

} // namespace platform::win32
