// CancelHook.cpp - the look-up of the host's cancel hook among the loaded modules.
#include "export/CancelHook.h"

#include "platform/Module.h"

ExportCancelledFunction FindExportCancelled() {
    HMODULE module = GetModuleHandleA("Imp.dll");
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<ExportCancelledFunction>(GetProcAddress(module, "ExportCancelled"));
}
