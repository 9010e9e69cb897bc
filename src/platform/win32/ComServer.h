// ComServer.h - an in-process COM server's side of automation on Windows: the
// platform's dispatch objects (a server's method table) served as IDispatch, the
// class factory a server module hands out from DllGetClassObject, the object a file
// moniker binds, and the registry entries DllRegisterServer writes.
//
// A call through IDispatch reaches the object's Invoke with the arguments in their
// natural order (COM passes them last first); strings are converted between COM's
// UTF-16 and the server's Windows-1252 text, by-reference arguments receive the
// server's out values, names are found in the method table without regard to case
// (GetIDsOfNames). A table member that throws answers DISP_E_EXCEPTION.
#pragma once

#include "platform/Automation.h"

#include <ole2.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::win32 {

// Makes a server object for a prog id; nullptr when it cannot.
using ServerObjectMaker = std::function<Dispatch*(const std::string& progId)>;
// Binds the item of a file (empty item: the file itself); nullptr when it cannot.
using ServerFileBinder = std::function<Dispatch*(const std::string& path, const std::string& item)>;

// One class of a server module: a prog id with its own class id.
struct ServerClass {
    CLSID classId;
    std::string progId;
    std::string description;
};

// A module's classes. `fileType` (".ODB"), when not empty, is the ending of the files
// whose monikers the module binds through `bind`; the file class is the first class.
struct ServerModule {
    std::vector<ServerClass> classes;
    ServerObjectMaker make;
    std::string fileType;
    ServerFileBinder bind;
};

// DllGetClassObject: the class factory of one of the module's classes, or
// CLASS_E_CLASSNOTAVAILABLE.
HRESULT GetServerClassObject(const ServerModule& module, REFCLSID classId, REFIID iid,
                             void** object);
// DllRegisterServer and DllUnregisterServer: the prog ids, the class ids with their
// InprocServer32 (the module `instance`, apartment-threaded) and the file type, under
// the machine's classes (HKEY_LOCAL_MACHINE\Software\Classes), as an installer writes
// them; unregistering removes what registering wrote.
HRESULT RegisterServerModule(const ServerModule& module, HINSTANCE instance);
HRESULT UnregisterServerModule(const ServerModule& module);

// A dispatch object as a COM IDispatch with one reference, which owns it.
IDispatch* ServeDispatch(Dispatch* object);

} // namespace platform::win32
