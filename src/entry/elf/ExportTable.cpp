// ExportTable.cpp - the ELF form of the export names: every export under each of its
// names, in the table that the platform's GetProcAddress searches.
//
// The upper-case name is also the function's plain symbol; the decorated standard-call
// name cannot be an ELF symbol, so both stand in the table. A Windows DLL names its
// exports in its module-definition file instead.
#include "entry/ExportCatalogue.h"
#include "entry/Exports.h"
#include "platform/Module.h"

#include <iterator>

namespace {

#define EOVRN_TABLE_ROWS(function, upper, decorated)                                               \
    {#upper, reinterpret_cast<void*>(&function)}, {decorated, reinterpret_cast<void*>(&function)},
const PlatformExport kExports[] = {EOVRN_EXPORT_CATALOGUE(EOVRN_TABLE_ROWS)
#define EOVRN_DECORATED_ROW(function, decorated) {decorated, reinterpret_cast<void*>(&function)},
                                       EOVRN_DECORATED_ONLY_EXPORTS(EOVRN_DECORATED_ROW)};

} // namespace

PLATFORM_EXPORT_TABLE const PlatformExport* PlatformExportTable(std::size_t* count) {
    *count = std::size(kExports);
    return kExports;
}
