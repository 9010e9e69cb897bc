// Module.cpp - shared libraries as modules, with their export tables (POSIX).
#include "platform/Module.h"

#include "platform/AsciiText.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {

// Module calls are passed to the dynamic loader, and a module handle is the dlopen handle itself.
// A failed load leaves its text in this per-thread string for LastModuleError; a later success
// does not clear it, so it tells something only after a load on the same thread returned null.
// Symbols are sought first among the module's exports, then in a table the module may supply.
thread_local std::string g_lastModuleError;

// Only `path` loses its folders: "/opt/lib/Foo.so" matches "foo.so" but not "lib/foo.so".
bool SameFileName(std::string_view path, std::string_view name) {
    const std::size_t slash = path.rfind('/');
    return platform::EqualNoCase(slash == std::string_view::npos ? path : path.substr(slash + 1),
                                 name);
}

struct ModuleSearch {
    std::string_view name;
    std::string path; // of the loaded module found
};

// dl_iterate_phdr stops at the first nonzero result and returns it, so 1 ends the walk with the
// path stored and 0 goes on to the next module.
int FindLoadedModule(dl_phdr_info* info, std::size_t, void* data) {
    auto* search = static_cast<ModuleSearch*>(data);
    if (info->dlpi_name != nullptr && *info->dlpi_name != '\0' &&
        SameFileName(info->dlpi_name, search->name)) {
        search->path = info->dlpi_name;
        return 1;
    }
    return 0;
}

} // namespace

HMODULE LoadLibraryA(const char* fileName) {
    // RTLD_NOW resolves functions at once, so a missing one fails the load here and not at its
    // first call.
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
    // The table function returns the first entry and writes their number here; names are compared
    // with regard to case.
    std::size_t count = 0;
    const PlatformExport* entries = table(&count);
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(entries[i].name, name) == 0) {
            return entries[i].address;
        }
    }
    return nullptr;
}

HMODULE GetModuleHandleA(const char* moduleName) {
    if (moduleName == nullptr || *moduleName == '\0') {
        return nullptr;
    }
    ModuleSearch search{moduleName, {}};
    if (dl_iterate_phdr(FindLoadedModule, &search) == 0) {
        return nullptr;
    }
    // RTLD_NOLOAD only hands out a module that is there; the reference it adds is
    // given back at once, as the module stays loaded for whoever loaded it.
    void* handle = dlopen(search.path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return static_cast<HMODULE>(handle);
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
    // dladdr returns 0 on failure, for example when the address lies in no loaded module.
    if (dladdr(address, &info) == 0 || !info.dli_fname) {
        return {};
    }
    return info.dli_fname;
}

} // namespace platform
