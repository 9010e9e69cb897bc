// ExportCatalogue.h - every function the library exports, under each of its names.
//
// One row per export: the function, its upper-case name and its decorated
// standard-call name. The build reads these rows as they stand: the ELF export table
// (ExportTable.cpp), the Windows module-definition file (cmake/WindowsExports.cmake)
// and the check of the built DLL's export table (scripts/check-windows-dll) all come
// from here, so keep one row to a line in this form.
#pragma once

// function, upper-case name, decorated name
#define EOVRN_EXPORT_CATALOGUE(X)                                                                  \
    X(EOVRNInit, EOVRNINIT, "_EOVRNInit@12")                                                       \
    X(EOVRNExit, EOVRNEXIT, "_EOVRNExit@4")                                                        \
    X(EOVRNCreate, EOVRNCREATE, "_EOVRNCreate@8")                                                  \
    X(EOVRNDelete, EOVRNDELETE, "_EOVRNDelete@8")                                                  \
    X(EOVRNOpen, EOVRNOPEN, "_EOVRNOpen@8")                                                        \
    X(EOVRNPrint, EOVRNPRINT, "_EOVRNPrint@8")                                                     \
    X(EOVRNDuplicate, EOVRNDUPLICATE, "_EOVRNDuplicate@8")                                         \
    X(EOVRNAttach, EOVRNATTACH, "_EOVRNAttach@8")                                                  \
    X(EOVRNConvert, EOVRNCONVERT, "_EOVRNConvert@8")                                               \
    X(EOVRNExtract, EOVRNEXTRACT, "_EOVRNExtract@8")                                               \
    X(EOVRNSplit, EOVRNSPLIT, "_EOVRNSplit@8")                                                     \
    X(EOVRNConcatenate, EOVRNCONCATENATE, "_EOVRNConcatenate@8")                                   \
    X(EOVRNLockUnlock, EOVRNLOCKUNLOCK, "_EOVRNLockUnlock@8")                                      \
    X(EOVRNSetOptions, EOVRNSETOPTIONS, "_EOVRNSetOptions@8")                                      \
    X(EOVRNUpdateQdlData, EOVRNUPDATEQDLDATA, "_EOVRNUpdateQdlData@8")                             \
    X(EOVRNUpdateParameter, EOVRNUPDATEPARAMETER, "_EOVRNUpdateParameter@8")                       \
    X(EOVRNGenerateDB, EOVRNGENERATEDB, "?EOVRNGenerateDB@@YGHKPAK@Z")                             \
    X(EOVRNLocateCircuit, EOVRNLOCATECIRCUIT, "_EOVRNLocateCircuit@8")                             \
    X(EOVRNInitialize, EOVRNINITIALIZE, "_EOVRNInitialize@8")                                      \
    X(EOVRNMapToTxt, EOVRNMAPTOTXT, "_EOVRNMapToTxt@8")                                            \
    X(EOVRNTxtToMap, EOVRNTXTTOMAP, "_EOVRNTxtToMap@8")                                            \
    X(EOVRNProjectCreate, EOVRNPROJECTCREATE, "_EOVRNProjectCreate@12")                            \
    X(EOVRNProjectDelete, EOVRNPROJECTDELETE, "_EOVRNProjectDelete@12")                            \
    X(EOVRNPrepareProjectDelete, EOVRNPREPAREPROJECTDELETE, "_EOVRNPrepareProjectDelete@12")       \
    X(EOVRNProjectImport, EOVRNPROJECTIMPORT, "_EOVRNProjectImport@12")                            \
    X(EOVRNExportObjects, EOVRNEXPORTOBJECTS, "_EOVRNExportObjects@12")                            \
    X(EOVRNCreateConfig, EOVRNCREATECONFIG, "_EOVRNCreateConfig@8")                                \
    X(EOVRNUpdate, EOVRNUPDATE, "_EOVRNUpdate@8")                                                  \
    X(EOVRNImport, EOVRNIMPORT, "_EOVRNImport@12")                                                 \
    X(EOVRNUserAssign, EOVRNUSERASSIGN, "_EOVRNUserAssign@12")                                     \
    X(EOVRNUserCreate, EOVRNUSERCREATE, "_EOVRNUserCreate@12")                                     \
    X(EOVRNUserDeassign, EOVRNUSERDEASSIGN, "_EOVRNUserDeassign@12")                               \
    X(EOVRNUserDelete, EOVRNUSERDELETE, "_EOVRNUserDelete@12")                                     \
    X(EOVRNCancelProjectDelete, EOVRNCANCELPROJECTDELETE, "_EOVRNCancelProjectDelete@12")          \
    X(EOVRNChangePassword, EOVRNCHANGEPASSWORD, "_EOVRNChangePassword@12")                         \
    X(EOVRNProjectExpand, EOVRNPROJECTEXPAND, "_EOVRNProjectExpand@12")                            \
    X(EOVRNProjectExport, EOVRNPROJECTEXPORT, "_EOVRNProjectExport@12")

// Update Parameter for one aspect, known by its decorated name alone.
#define EOVRN_DECORATED_ONLY_EXPORTS(X) X(EOVRNInstantiate, "?EOVRNInstantiate@@YGHKPAK@Z")
