// ExportObjectsExport.cpp - EOVRNExportObjects: the host's project export asks for
// the objects of one aspect type. It reports to the host's error report, not in boxes.
#include "entry/Exports.h"

#include <array>
#include <map>

namespace {

// The names are compared exactly, with case counting. A string parameter under a name not in this
// list makes the whole export fail, so a new host parameter has to be added here first.
constexpr std::array<const char*, 8> kStringNames = {
    "ASPSYS_FOLDER", "EXPORT_FOLDER",  "ASPTYPEPRES", "EXPORT_TYPE",
    "EXPORT_CONFIG", "EXPORT_OBJECTS", "ID_FILE",     "UNIQUE_NAME_FILE"};

bool IsExportStringName(const std::string& name) {
    for (const char* known : kStringNames) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

} // namespace

BOOL EOVRNExportObjects(SessionValue session, TwParamList params, TwParamList result) {
    if (session == 0) {
        return FALSE;
    }
    CVRNIMapping* mapping = SessionObject(session);
    std::map<std::string, std::string> strings;
    LONG aspTypeId = 0;
    // The first pass asks for the first parameter and each later pass for the next one. The loop
    // has no count of its own and ends when TwGetParam returns zero.
    for (int first = TW_GET_FIRST;; first = TW_GET_NEXT) {
        char name[256] = {};
        char text[256] = {};
        TwLong value = 0;
        TwLong type = 0;
        if (!TwGetParam(params, first, name, sizeof name, &value, &type, text, sizeof text)) {
            break;
        }
        // A long is accepted only as "ASPTYPEID". Parameters that are neither string nor long pass
        // this test and are then ignored.
        const bool known = type == TW_TYPE_STRING ? IsExportStringName(name)
                           : type == TW_TYPE_LONG ? std::string(name) == "ASPTYPEID"
                                                  : true;
        if (!known) {
            TwErrorSet(mapping->m_hHostError, "EOVRN", 1,
                       "Fatal error!\n\tCannot read out parameter list. Wrong parameter name.");
            return FALSE;
        }
        if (type == TW_TYPE_STRING) {
            // If a name comes twice, the later value replaces the earlier one.
            strings[name] = text;
        } else if (type == TW_TYPE_LONG) {
            aspTypeId = value;
        }
    }
    // No parameter is required: operator[] creates an empty string for a name the host did not
    // send, and the aspect type stays 0 without "ASPTYPEID".
    return mapping->VRNIExportObjects(strings["ASPSYS_FOLDER"], strings["EXPORT_FOLDER"],
                                      strings["ASPTYPEPRES"], strings["EXPORT_TYPE"], aspTypeId,
                                      strings["EXPORT_CONFIG"], strings["EXPORT_OBJECTS"],
                                      strings["ID_FILE"], result);
}
