// HostLibrary.cpp - loading the library and resolving its exports.
#include "HostLibrary.h"

#include "platform/Environment.h"
#include "platform/Module.h"

#include <stdexcept>

namespace {

#ifdef _WIN32
constexpr const char* kLibraryFile = "\\eovrnasi.dll";
#else
constexpr const char* kLibraryFile = "/libeovrnasi.so";
#endif

} // namespace

HostLibrary::HostLibrary() : m_file(platform::ExecutableFolder() + kLibraryFile) {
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
    return reinterpret_cast<void*>(GetProcAddress(m_module, name.c_str()));
}
