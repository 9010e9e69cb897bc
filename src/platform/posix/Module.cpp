// Module.cpp - shared libraries as modules, with their export tables (POSIX).
#include "platform/Module.h"

#include <cstring>
#include <dlfcn.h>

namespace {
thread_local std::string g_lastModuleError;
}

HMODULE LoadLibraryA(const char* fileName) {
    void* handle = fileName ? dlopen(fileName, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!handle) {
        const char* error = dlerror();
        g_lastModuleError = error ? error : "no file name";
    }
    return static_cast<HMODULE>(handle);
}

void* GetProcAddress(HMODULE module, const char* name) {
    if (!module || !name) {
        return nullptr;
    }
    if (void* plain = dlsym(module, name)) {
        return plain;
    }
    auto table =
        reinterpret_cast<PlatformExportTableFunction>(dlsym(module, "PlatformExportTable"));
    if (!table) {
        return nullptr;
    }
    std::size_t count = 0;
    const PlatformExport* entries = table(&count);
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(entries[i].name, name) == 0) {
            return entries[i].address;
        }
    }
    return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
    return module && dlclose(module) == 0 ? TRUE : FALSE;
}

namespace platform {

std::string LastModuleError() {
    return g_lastModuleError;
}

std::string ModuleFileOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname) {
        return {};
    }
    return info.dli_fname;
}

} // namespace platform
