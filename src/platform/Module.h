// Module.h - loaded modules and their export tables.
//
// On Windows the module functions are Windows's own. Elsewhere ELF symbol names
// cannot carry '@', so a module that exports Windows names keeps an export table: the
// function "PlatformExportTable" returns every name of every export with its address.
// GetProcAddress looks a name up as a plain symbol first and then in that table.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <string>

#ifndef _WIN32

struct PlatformExport {
    const char* name;
    void* address;
};
// What a module defines to publish its export table.
using PlatformExportTableFunction = const PlatformExport* (*)(std::size_t* count);

HMODULE LoadLibraryA(const char* fileName);
// The module of that file name (without its folder, compared without regard to
// case) when it is loaded in the process already; nullptr otherwise. Nothing is
// loaded, and the handle needs no FreeLibrary.
HMODULE GetModuleHandleA(const char* moduleName);
void* GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);
#endif

namespace platform {

// The text of the last LoadLibraryA failure.
std::string LastModuleError();
// The file of the module that holds `address` (a function or object of it).
std::string ModuleFileOf(const void* address);

} // namespace platform
