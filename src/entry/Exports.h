// Exports.h - the functions the library exports to the host.
//
// Each export has an upper-case name and the decorated standard-call name of the Windows
// build (entry/ExportCatalogue.h lists them). How a module gives its functions those
// names is the platform's (platform/ModuleImage.h): in an ELF file the upper-case name
// is the plain symbol.
#pragma once

#include "mapping/VRNIMapping.h"
#include "platform/ModuleImage.h"
#include "platform/WinTypes.h"
#include "tw.h"

// The definitions in the .cpp files carry neither of these macros. They take their linkage and
// attributes from the declarations below, so every file that defines an export must include this
// header before the definition.
#define EOVRN_EXPORT PLATFORM_EXPORT
// The upper-case name is passed in by hand because the preprocessor cannot change the case of a
// token. It must match the name in the function's catalogue row.
#define EOVRN_SYMBOL(upper) PLATFORM_EXPORT_SYMBOL(upper)

// Session ------------------------------------------------------------------
EOVRN_EXPORT BOOL EOVRNInit(SessionValue* session, DWORD hostError, TwParamList params)
    EOVRN_SYMBOL(EOVRNINIT);
// In the decorated standard-call name the number after @ is the size of the arguments in bytes on
// 32-bit Windows: @4 here for one argument, @8 for two and @12 for three. Changing a parameter
// list therefore also changes the name the export must have in the catalogue.
EOVRN_EXPORT BOOL EOVRNExit(SessionValue session) EOVRN_SYMBOL(EOVRNEXIT);

// Commands on one aspect ------------------------------------------------------
EOVRN_EXPORT BOOL EOVRNCreate(SessionValue session, TwParamList params) EOVRN_SYMBOL(EOVRNCREATE);
EOVRN_EXPORT BOOL EOVRNDelete(SessionValue session, TwParamList params) EOVRN_SYMBOL(EOVRNDELETE);
EOVRN_EXPORT BOOL EOVRNOpen(SessionValue session, TwParamList params) EOVRN_SYMBOL(EOVRNOPEN);
EOVRN_EXPORT BOOL EOVRNPrint(SessionValue session, TwParamList params) EOVRN_SYMBOL(EOVRNPRINT);
EOVRN_EXPORT BOOL EOVRNDuplicate(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNDUPLICATE);
// Known to the host by its decorated name alone: no plain symbol, only the table.
extern "C" PLATFORM_STDCALL BOOL EOVRNInstantiate(SessionValue session, TwParamList params);
EOVRN_EXPORT BOOL EOVRNAttach(SessionValue session, TwParamList params) EOVRN_SYMBOL(EOVRNATTACH);
EOVRN_EXPORT BOOL EOVRNConvert(SessionValue session, TwParamList params) EOVRN_SYMBOL(EOVRNCONVERT);
EOVRN_EXPORT BOOL EOVRNExtract(SessionValue session, TwParamList params) EOVRN_SYMBOL(EOVRNEXTRACT);
EOVRN_EXPORT BOOL EOVRNSplit(SessionValue session, TwParamList params) EOVRN_SYMBOL(EOVRNSPLIT);
EOVRN_EXPORT BOOL EOVRNConcatenate(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNCONCATENATE);
EOVRN_EXPORT BOOL EOVRNLockUnlock(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNLOCKUNLOCK);
EOVRN_EXPORT BOOL EOVRNSetOptions(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNSETOPTIONS);
EOVRN_EXPORT BOOL EOVRNUpdateQdlData(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNUPDATEQDLDATA);

// Chart commands on one or several aspects ------------------------------------
EOVRN_EXPORT BOOL EOVRNUpdateParameter(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNUPDATEPARAMETER);
// Like the other chart commands, it needs "VIEWNAME", while a missing "MULTI_TARGET" counts as 0
// and gives one dispatch for the aspect itself. With "MULTI_TARGET" 3 the host must also supply
// "ASPINSTID1" to "ASPINSTID3". The first missing id or failed dispatch returns FALSE, and the
// dispatches before it are not undone here.
EOVRN_EXPORT BOOL EOVRNGenerateDB(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNGENERATEDB);
EOVRN_EXPORT BOOL EOVRNLocateCircuit(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNLOCATECIRCUIT);
EOVRN_EXPORT BOOL EOVRNInitialize(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNINITIALIZE);

// Map/text conversion -------------------------------------------------------
EOVRN_EXPORT BOOL EOVRNMapToTxt(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNMAPTOTXT);
// A zero session returns FALSE silently; a failed conversion returns FALSE after a message box.
EOVRN_EXPORT BOOL EOVRNTxtToMap(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNTXTTOMAP);

// Project level ---------------------------------------------------------------
EOVRN_EXPORT BOOL EOVRNProjectCreate(DWORD hostError, TwParamList params, std::uintptr_t unused)
    EOVRN_SYMBOL(EOVRNPROJECTCREATE);
// The first argument is the host's error handle, not a session, and the mapping object lives for
// this call alone. A missing parameter returns FALSE before the project root is looked up or the
// worker runs.
EOVRN_EXPORT BOOL EOVRNProjectDelete(DWORD hostError, TwParamList params, std::uintptr_t unused)
    EOVRN_SYMBOL(EOVRNPROJECTDELETE);
// The worker gets only the project name and the root, yet the host must send all seven parameters
// of project create, since the shared reader fails on the first one missing.
EOVRN_EXPORT BOOL EOVRNPrepareProjectDelete(DWORD hostError, TwParamList params,
                                            std::uintptr_t unused)
    EOVRN_SYMBOL(EOVRNPREPAREPROJECTDELETE);
EOVRN_EXPORT BOOL EOVRNProjectImport(DWORD hostError, TwParamList params, std::uintptr_t unused)
    EOVRN_SYMBOL(EOVRNPROJECTIMPORT);
// Unlike the other project-level exports it runs on an open session, whose mapping object supplies
// the error handle. The result list is handed unchanged to the worker.
EOVRN_EXPORT BOOL EOVRNExportObjects(SessionValue session, TwParamList params, TwParamList result)
    EOVRN_SYMBOL(EOVRNEXPORTOBJECTS);

// Exports that only answer -------------------------------------------------
EOVRN_EXPORT BOOL EOVRNCreateConfig(SessionValue session, TwParamList params)
    EOVRN_SYMBOL(EOVRNCREATECONFIG);
EOVRN_EXPORT BOOL EOVRNUpdate(SessionValue session, TwParamList params) EOVRN_SYMBOL(EOVRNUPDATE);
// The two unused arguments hold their places so that the result list stays the third.
EOVRN_EXPORT BOOL EOVRNImport(std::uintptr_t unused1, std::uintptr_t unused2, TwParamList result)
    EOVRN_SYMBOL(EOVRNIMPORT);
// The three unnamed arguments must stay: a standard-call function removes its own arguments from
// the stack, so with fewer of them a 32-bit host that pushes twelve bytes would be left with an
// unbalanced stack. The same holds for the declarations below.
EOVRN_EXPORT BOOL EOVRNUserAssign(std::uintptr_t, std::uintptr_t, std::uintptr_t)
    EOVRN_SYMBOL(EOVRNUSERASSIGN);
EOVRN_EXPORT BOOL EOVRNUserCreate(std::uintptr_t, std::uintptr_t, std::uintptr_t)
    EOVRN_SYMBOL(EOVRNUSERCREATE);
EOVRN_EXPORT BOOL EOVRNUserDeassign(std::uintptr_t, std::uintptr_t, std::uintptr_t)
    EOVRN_SYMBOL(EOVRNUSERDEASSIGN);
EOVRN_EXPORT BOOL EOVRNUserDelete(std::uintptr_t, std::uintptr_t, std::uintptr_t)
    EOVRN_SYMBOL(EOVRNUSERDELETE);
EOVRN_EXPORT BOOL EOVRNCancelProjectDelete(std::uintptr_t, std::uintptr_t, std::uintptr_t)
    EOVRN_SYMBOL(EOVRNCANCELPROJECTDELETE);
EOVRN_EXPORT BOOL EOVRNChangePassword(std::uintptr_t, std::uintptr_t, std::uintptr_t)
    EOVRN_SYMBOL(EOVRNCHANGEPASSWORD);
EOVRN_EXPORT BOOL EOVRNProjectExpand(std::uintptr_t, std::uintptr_t, std::uintptr_t)
    EOVRN_SYMBOL(EOVRNPROJECTEXPAND);
EOVRN_EXPORT BOOL EOVRNProjectExport(std::uintptr_t, std::uintptr_t, std::uintptr_t)
    EOVRN_SYMBOL(EOVRNPROJECTEXPORT);
