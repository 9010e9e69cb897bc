// Automation.h - late-bound automation objects: the dispatch interface, object
// creation by prog id and the binding of file monikers.
//
// A server is found by its prog id first among the classes registered in this
// process (tests register fakes there), then among the system's: on Windows the
// classes of the registry, which COM creates; elsewhere the suite's registration
// file (AutomationRegistration.h), whose server modules are loaded on first use and
// stay loaded for the life of the process. In the process and in the registration
// file a prog id is matched without regard to case against exact ids and against
// patterns with the wildcards '*' and '?' ("QDL32.ODB.*"); an exact id wins over a
// pattern, a longer pattern over a shorter one, and among equals the first
// registered.
//
// A file moniker "path!item" is bound by the server registered in the process for
// the file type (the ending of the path, ".ODB"), which receives the path and the
// item; failing that on Windows by COM (a file moniker and an item moniker),
// elsewhere by the server the registration file names for the type.
#pragma once

#include "platform/AutomationVariant.h"
#include "platform/WinTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Windows has these in <windows.h> and <oleauto.h>.
#ifdef _WIN32
#include <oleauto.h>
#else
using DISPID = LONG;
using HRESULT = LONG;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009u);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);
inline constexpr HRESULT MK_E_SYNTAX = static_cast<HRESULT>(0x800401E4u);
inline constexpr HRESULT MK_E_CANTOPENFILE = static_cast<HRESULT>(0x800401EAu);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = static_cast<HRESULT>(0x80080005u);

inline constexpr bool SUCCEEDED(HRESULT hr) {
    return hr >= 0;
}
inline constexpr bool FAILED(HRESULT hr) {
    return hr < 0;
}

// What an Invoke asks for.
inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
#endif

namespace platform {

// The one interface of an automation object: every member is reached by its
// dispatch id. The arguments stand in their natural order; by-reference arguments
// receive the out values. A method or property that is not there answers
// DISP_E_MEMBERNOTFOUND, a wrong number of arguments DISP_E_BADPARAMCOUNT, an
// argument of the wrong type DISP_E_TYPEMISMATCH.
class Dispatch {
public:
    virtual ~Dispatch() = default;
    virtual HRESULT Invoke(DISPID id, WORD flags, std::vector<Variant>& args, Variant* result) = 0;
};

using DispatchPtr = std::shared_ptr<Dispatch>;

// Makes an object of a class; receives the prog id asked for. nullptr: cannot.
using ClassFactory = std::function<DispatchPtr(const std::string& progId)>;
// Binds the item of a file; nullptr: cannot.
using MonikerFactory = std::function<DispatchPtr(const std::string& path, const std::string& item)>;

// Registers a class in this process under an exact prog id or a pattern. A second
// registration of the same pattern replaces the first.
void RegisterClassFactory(std::string progIdPattern, ClassFactory factory);
void RevokeClassFactory(std::string_view progIdPattern);
// Registers the server that binds monikers of files with this ending (".ODB",
// compared without regard to case).
void RegisterFileType(std::string extension, MonikerFactory factory);
void RevokeFileType(std::string_view extension);

// Whether a prog id pattern matches a prog id (wildcards '*' and '?', no case).
bool ProgIdMatches(std::string_view pattern, std::string_view progId);

// Creates an object of the class of a prog id. REGDB_E_CLASSNOTREG when no server
// is registered, CO_E_SERVER_EXEC_FAILURE when the server cannot be loaded or
// makes no object; on Windows any other failure of COM as COM reports it.
HRESULT CreateObject(const std::string& progId, DispatchPtr* object);

// Binds the display name of a file moniker, "path!item" (the item after the last
// '!'; none is an empty item). MK_E_SYNTAX for an empty path, MK_E_CANTOPENFILE
// when the file does not exist, REGDB_E_CLASSNOTREG when no server binds its type;
// a file that COM binds on Windows fails as COM reports it (MK_E_*, STG_E_*, ...).
HRESULT CoGetObject(const std::string& displayName, DispatchPtr* object);

} // namespace platform
