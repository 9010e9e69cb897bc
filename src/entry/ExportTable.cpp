// ExportTable.cpp - every export under each of its names.
//
// The upper-case name is also the function's plain symbol; the decorated
// standard-call name cannot be an ELF symbol, so both stand in the table that
// GetProcAddress searches.
#include "entry/Exports.h"
#include "platform/Module.h"

#include <iterator>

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

namespace {

// Turns one catalogue row into two table entries with the same address. The row X(EOVRNInit,
// EOVRNINIT, "_EOVRNInit@12") becomes {"EOVRNINIT", &EOVRNInit}, {"_EOVRNInit@12", &EOVRNInit}.
// The upper-case name is a bare token and needs # to become a string, while the decorated name is
// already a literal. The closing comma lets the rows follow one another without a separator. The
// functions have different signatures, so the cast to void* is what lets them share one column; a
// caller must cast back to the exact signature before calling.
#define EOVRN_TABLE_ROWS(function, upper, decorated)                                               \
    {#upper, reinterpret_cast<void*>(&function)}, {decorated, reinterpret_cast<void*>(&function)},
// The 37 catalogue rows give 74 entries, and the single entry for EOVRNInstantiate makes 75. That
// one is written out by hand because the row macro would also give it an upper-case name. Taking
// each address means that a catalogue row whose function is not declared in entry/Exports.h does
// not compile, and one that is declared but defined nowhere cannot be resolved when linking or
// loading.
const PlatformExport kExports[] = {
    EOVRN_EXPORT_CATALOGUE(EOVRN_TABLE_ROWS)
    // Update Parameter for one aspect, known by its decorated name alone.
    {"?EOVRNInstantiate@@YGHKPAK@Z", reinterpret_cast<void*>(&EOVRNInstantiate)},
};

} // namespace

// C linkage keeps the symbol name exactly PlatformExportTable, so it can be looked up by that
// string, and default visibility keeps it in the dynamic symbol table even when the library is
// built with hidden visibility. The count is written without a test, so the caller must pass a
// valid pointer. It is needed because the table has no closing empty entry to stop at: a reader
// that goes by the pointer alone would run past the last row.
extern "C" __attribute__((visibility("default"))) const PlatformExport*
PlatformExportTable(std::size_t* count) {
    *count = std::size(kExports);
    // The array has static storage in this library. The caller must not free it, and the pointer
    // is valid only while the library stays loaded.
    return kExports;
}
