// HostLibrary.cpp - loading the library and resolving its exports.
#include "HostLibrary.h"

#include "platform/Environment.h"
#include "platform/Module.h"

#include <stdexcept>

HostLibrary::HostLibrary() : m_file(platform::ExecutableFolder() + "/libeovrnasi.so") {
    m_module = LoadLibraryA(m_file.c_str());
    if (!m_module) {
        throw std::runtime_error("cannot load the aspect-system library " + m_file + ": " +
                                 platform::LastModuleError());
    }
}

HostLibrary::~HostLibrary() {
    FreeLibrary(m_module);
}

void* HostLibrary::Resolve(const std::string& name) const {
    return GetProcAddress(m_module, name.c_str());
}
