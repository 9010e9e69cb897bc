// Module.cpp - what the platform adds to Windows's own module functions.
#include "platform/Module.h"

#include "platform/win32/Handle.h"

namespace platform {

// Turns the thread's last error into text and finds the file of the module that holds an address.
// LastModuleError must directly follow the failed call, before another call replaces the error.
std::string LastModuleError() {
    return win32::ErrorText(GetLastError());
}

std::string ModuleFileOf(const void* address) {
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(address), &module))
        return {};
    char path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameA(module, path, sizeof path);
    // A length equal to the buffer size means the path was cut off, so it counts as not found.
    return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

} // namespace platform
