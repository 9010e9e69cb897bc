// AutomationRegistration.h - the suite's registration file of automation servers.
//
// The file "classes.ini" in the suite's environment directory (TESSARENV, default
// "c:\\tessarenv") names the server of each class, as the Windows registry does. It
// is a profile file with one section per prog id or prog id pattern:
//
//   [VRN32.ProjectAdmin.*]
//   Server=/opt/suite/bin/libvrnadmin.so     module that serves the class
//   Factory=VarnelCreateProjectAdmin         its ServerClassFactory
//   FileTypes=.ODB .odx                      optional: endings whose monikers it binds
//   MonikerFactory=QuendalBindFile           with FileTypes: its ServerMonikerFactory
//
// The sections are read at every look-up that finds no class registered in the
// process, so a changed file takes effect at the next creation. The file belongs to
// the POSIX build: on Windows the registry is the registration, and COM finds the
// servers there.
#pragma once

#include "platform/Automation.h"

#include <string>

// What a server module exports (plain C names) to make its objects. The object
// comes back with its single reference, which the caller takes over and deletes
// through the virtual destructor; nullptr when it cannot be made.
// A server module's factories, exported by their plain C names; on Windows the module
// is a COM server and they are called through its class factories (win32/ComServer.h).
#ifdef _WIN32
#define EOVRN_SERVER_FACTORY extern "C"
#else
#define EOVRN_SERVER_FACTORY extern "C" __attribute__((visibility("default")))
#endif
extern "C" {
using ServerClassFactory = platform::Dispatch* (*)(const char* progId);
using ServerMonikerFactory = platform::Dispatch* (*)(const char* path, const char* item);
}

namespace platform {

struct ClassRegistration {
    std::string progIdPattern;
    std::string server;         // path of the module
    std::string factory;        // name of its ServerClassFactory
    std::string fileTypes;      // endings separated by blanks; may be empty
    std::string monikerFactory; // name of its ServerMonikerFactory; empty without file types
};

// The path of the registration file.
std::string ClassRegistrationFile();

// Writes (or replaces) the section of a class; false when the file cannot be written.
bool WriteClassRegistration(const ClassRegistration& registration);

// The classes of the registration file, in file order.
std::vector<ClassRegistration> ReadClassRegistrations();

} // namespace platform
