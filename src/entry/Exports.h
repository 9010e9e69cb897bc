// Exports.h - the functions the library exports to the host.
//
// Each export has an upper-case name, which is also a plain symbol of the
// library, and the decorated standard-call name of the Windows build, reachable
// through the export table (see platform/Module.h).
#pragma once

#include "mapping/VRNIMapping.h"
#include "platform/WinTypes.h"
#include "tw.h"

#define EOVRN_EXPORT extern "C"

// Session ------------------------------------------------------------------
EOVRN_EXPORT BOOL EOVRNInit(SessionValue* session, DWORD hostError, TwParamList params);
EOVRN_EXPORT BOOL EOVRNExit(SessionValue session);

// Exports that only answer -------------------------------------------------
EOVRN_EXPORT BOOL EOVRNCreateConfig(SessionValue session, TwParamList params);
EOVRN_EXPORT BOOL EOVRNUpdate(SessionValue session, TwParamList params);
EOVRN_EXPORT BOOL EOVRNImport(std::uintptr_t unused1, std::uintptr_t unused2, TwParamList result);
EOVRN_EXPORT BOOL EOVRNUserAssign(std::uintptr_t, std::uintptr_t, std::uintptr_t);
EOVRN_EXPORT BOOL EOVRNUserCreate(std::uintptr_t, std::uintptr_t, std::uintptr_t);
EOVRN_EXPORT BOOL EOVRNUserDeassign(std::uintptr_t, std::uintptr_t, std::uintptr_t);
EOVRN_EXPORT BOOL EOVRNUserDelete(std::uintptr_t, std::uintptr_t, std::uintptr_t);
EOVRN_EXPORT BOOL EOVRNCancelProjectDelete(std::uintptr_t, std::uintptr_t, std::uintptr_t);
EOVRN_EXPORT BOOL EOVRNChangePassword(std::uintptr_t, std::uintptr_t, std::uintptr_t);
EOVRN_EXPORT BOOL EOVRNProjectExpand(std::uintptr_t, std::uintptr_t, std::uintptr_t);
EOVRN_EXPORT BOOL EOVRNProjectExport(std::uintptr_t, std::uintptr_t, std::uintptr_t);
