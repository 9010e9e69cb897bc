// AutomationRegistration.cpp - the suite's registration file of automation servers,
// the system's servers of the POSIX build, and the loading of the modules it names.
#include "platform/AutomationRegistration.h"
#include "platform/AsciiText.h"
#include "platform/AutomationLookup.h"
#include "platform/Environment.h"
#include "platform/Module.h"
#include "platform/Profile.h"

#include <sstream>

namespace platform {
namespace {

constexpr const char* kServer = "Server";
constexpr const char* kFactory = "Factory";
constexpr const char* kFileTypes = "FileTypes";
constexpr const char* kMonikerFactory = "MonikerFactory";

// A section list or a value of the file; grows the buffer until it holds all of it.
std::string ReadProfileText(const char* section, const char* key, const std::string& file) {
    std::string buffer(256, '\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length =
            GetPrivateProfileStringA(section, key, "", buffer.data(), size, file.c_str());
        // A cut value is size - 1 long, a cut list size - 2.
        if (length + 2 < size) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The address of a function a server module exports, loading the module first.
// Server modules are never unloaded: the objects they made may outlive every
// reference the registry knows of.
void* ServerFunction(const ClassRegistration& registration, const std::string& function) {
    if (registration.server.empty() || function.empty()) {
        return nullptr;
    }
    HMODULE module = LoadLibraryA(registration.server.c_str());
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(GetProcAddress(module, function.c_str()));
}

// Takes over the single reference of an object a server made.
HRESULT TakeOver(Dispatch* made, DispatchPtr* object) {
    if (made == nullptr) {
        return CO_E_SERVER_EXEC_FAILURE;
    }
    object->reset(made);
    return S_OK;
}

// Makes an object, or binds a file, through a registered server module.
HRESULT CreateRegisteredObject(const ClassRegistration& registration, const std::string& progId,
                               DispatchPtr* object) {
    const auto factory =
        reinterpret_cast<ServerClassFactory>(ServerFunction(registration, registration.factory));
    return TakeOver(factory != nullptr ? factory(progId.c_str()) : nullptr, object);
}

HRESULT BindRegisteredMoniker(const ClassRegistration& registration, const std::string& path,
                              const std::string& item, DispatchPtr* object) {
    const auto factory = reinterpret_cast<ServerMonikerFactory>(
        ServerFunction(registration, registration.monikerFactory));
    return TakeOver(factory != nullptr ? factory(path.c_str(), item.c_str()) : nullptr, object);
}

bool ListsFileType(const std::string& fileTypes, std::string_view extension) {
    std::istringstream words(fileTypes);
    std::string word;
    while (words >> word) {
        if (EqualNoCase(word, extension)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string ClassRegistrationFile() {
    const std::optional<std::string> directory = platform::Environment("TESSARENV");
    return (directory && !directory->empty() ? *directory : "c:\\tessarenv") + "\\classes.ini";
}

bool WriteClassRegistration(const ClassRegistration& registration) {
    const std::string file = ClassRegistrationFile();
    const char* section = registration.progIdPattern.c_str();
    // The section is written anew, so that no key of an older registration stays.
    WritePrivateProfileStringA(section, nullptr, nullptr, file.c_str());
    bool written = WritePrivateProfileStringA(section, kServer, registration.server.c_str(),
                                              file.c_str()) != FALSE &&
                   WritePrivateProfileStringA(section, kFactory, registration.factory.c_str(),
                                              file.c_str()) != FALSE;
    if (written && !registration.fileTypes.empty()) {
        written =
            WritePrivateProfileStringA(section, kFileTypes, registration.fileTypes.c_str(),
                                       file.c_str()) != FALSE &&
            WritePrivateProfileStringA(section, kMonikerFactory,
                                       registration.monikerFactory.c_str(), file.c_str()) != FALSE;
    }
    return written;
}

std::vector<ClassRegistration> ReadClassRegistrations() {
    const std::string file = ClassRegistrationFile();
    const std::string sections = ReadProfileText(nullptr, nullptr, file);
    std::vector<ClassRegistration> registrations;
    for (std::size_t at = 0; at < sections.size() && sections[at] != '\0';) {
        const std::string section = sections.substr(at, sections.find('\0', at) - at);
        at += section.size() + 1;
        registrations.push_back({section, ReadProfileText(section.c_str(), kServer, file),
                                 ReadProfileText(section.c_str(), kFactory, file),
                                 ReadProfileText(section.c_str(), kFileTypes, file),
                                 ReadProfileText(section.c_str(), kMonikerFactory, file)});
    }
    return registrations;
}

HRESULT CreateSystemObject(const std::string& progId, DispatchPtr* object) {
    const std::vector<ClassRegistration> registered = ReadClassRegistrations();
    const auto found = BestMatch(
        registered,
        [](const ClassRegistration& entry) -> const std::string& { return entry.progIdPattern; },
        progId);
    if (!found) {
        return REGDB_E_CLASSNOTREG;
    }
    return CreateRegisteredObject(registered[*found], progId, object);
}

HRESULT BindSystemMoniker(const std::string&, const MonikerName& name, DispatchPtr* object) {
    const std::string_view extension = ExtensionOf(name.path);
    if (!extension.empty()) {
        for (const ClassRegistration& registration : ReadClassRegistrations()) {
            if (ListsFileType(registration.fileTypes, extension)) {
                return BindRegisteredMoniker(registration, name.path, name.item, object);
            }
        }
    }
    return REGDB_E_CLASSNOTREG;
}

} // namespace platform
