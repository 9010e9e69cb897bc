// HostLibrary.cpp - loading the library and resolving its exports.
#include "HostLibrary.h"

#include "ExitCodes.h"
#include "platform/Environment.h"
#include "platform/Module.h"

#include <stdexcept>

// Static, so that the path can be asked for without loading the library.
std::string HostLibrary::FilePath() {
#ifdef _WIN32
    return platform::ExecutableFolder() + "\\eovrnasi.dll";
#else
    return platform::ExecutableFolder() + "/libeovrnasi.so";
#endif
}

HostLibrary::HostLibrary() : m_file(FilePath()) {
    m_module = LoadLibraryA(m_file.c_str());
    if (!m_module) {
        // A constructor that throws is not followed by its destructor, so FreeLibrary never gets
        // the null handle.
        throw EnvironmentError("cannot load the aspect-system library " + m_file + ": " +
                               platform::LastModuleError());
    }
}

HostLibrary::~HostLibrary() {
    FreeLibrary(m_module);
}

// A miss is only a nullptr here; HostCaller::Resolve then tries the upper-case name before it
// throws.
void* HostLibrary::Resolve(const std::string& name) const {
    return reinterpret_cast<void*>(GetProcAddress(m_module, name.c_str()));
}
