// ExportTable.cpp - every export under each of its names.
//
// The upper-case name is a plain symbol of the library (an alias of the
// function); the decorated standard-call name cannot be an ELF symbol, so both
// stand in the table that GetProcAddress searches.
#include "entry/Exports.h"
#include "platform/Module.h"

#include <iterator>

// function, upper-case name, decorated name
#define EOVRN_EXPORT_CATALOGUE(X)                                                                  \
    X(EOVRNInit, EOVRNINIT, "_EOVRNInit@12")                                                       \
    X(EOVRNExit, EOVRNEXIT, "_EOVRNExit@4")                                                        \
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

#define EOVRN_PLAIN_SYMBOL(function, upper, decorated)                                             \
    extern "C" __attribute__((visibility("default"), alias(#function))) decltype(function) upper;
EOVRN_EXPORT_CATALOGUE(EOVRN_PLAIN_SYMBOL)

namespace {

#define EOVRN_TABLE_ROWS(function, upper, decorated)                                               \
    {#upper, reinterpret_cast<void*>(&function)}, {decorated, reinterpret_cast<void*>(&function)},
const PlatformExport kExports[] = {EOVRN_EXPORT_CATALOGUE(EOVRN_TABLE_ROWS)};

} // namespace

extern "C" __attribute__((visibility("default"))) const PlatformExport*
PlatformExportTable(std::size_t* count) {
    *count = std::size(kExports);
    return kExports;
}
