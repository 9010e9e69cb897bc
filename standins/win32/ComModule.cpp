// ComModule.cpp - the entry points of a stand-in's in-process COM server.
#include "ComModule.h"

namespace standins {

CLSID ClassIdAt(CLSID base, unsigned char index) {
    base.Data4[7] = index;
    return base;
}

} // namespace standins

namespace {

HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

} // namespace

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, LPVOID* object) {
    return platform::win32::GetServerClassObject(standins::ServedModule(), classId, iid, object);
}

// The stand-ins keep their state (open charts, locks) for the life of the process,
// as their POSIX modules do: the module stays loaded.
STDAPI DllCanUnloadNow() {
    return S_FALSE;
}

STDAPI DllRegisterServer() {
    return platform::win32::RegisterServerModule(standins::ServedModule(), ThisModule());
}

STDAPI DllUnregisterServer() {
    return platform::win32::UnregisterServerModule(standins::ServedModule());
}
