// ExportKinds.cpp - the host's table of the aspect system's exports, checked against
// the library's export catalogue.
#include "ExportKinds.h"

#include "entry/ExportCatalogue.h"
#include "platform/AsciiText.h"

#include <array>
#include <string_view>

namespace {

// In these texts ":=" goes with a number and "=" with text, the form in which the commands write
// their arguments. Square brackets mark optional parts.
constexpr const char* kAspect = "ASPTYPEID:=N ASPINSTID:=N";
constexpr const char* kView = "ASPTYPEID:=N ASPINSTID:=N VIEWNAME=VIEW";
constexpr const char* kMulti =
    "ASPTYPEID:=N ASPINSTID:=N VIEWNAME=VIEW [MULTI_TARGET:=n ASPINSTID1:=N ... ASPINSTIDn:=N]";
constexpr const char* kSessionStrings = "(orvani passes the session's CONNECTSTRING, PROJECTNAME, "
                                        "USERNAME, PASSWORD, PROJECTPATH, ASPSYSABBREV, "
                                        "ASPSYSNAME; -NAME leaves one out)";
constexpr const char* kNone = "(none)";

// The fields are plain pointers to string literals, which live as long as the program and let the
// whole table be a compile-time constant.
struct KnownExport {
    const char* name; // as declared; both export names derive from it
    ExportKind kind;
    const char* parameters;
};

// The array's length is deduced from its rows. It must stay constexpr, because the static_asserts
// below search it during compilation. For a new export in the catalogue, add a row here with the
// kind that matches its arguments.
constexpr std::array kExports = {
    KnownExport{"EOVRNInit", ExportKind::init, kSessionStrings},
    KnownExport{"EOVRNExit", ExportKind::exit, "(ends the session orvani opened)"},
    KnownExport{"EOVRNCreate", ExportKind::session,
                "ASPTYPEID:=N ASPINSTID:=N ASPINSTDESC=TEXT [Name=... NetNode=... Data4=... "
                "and the other import attributes]"},
    KnownExport{"EOVRNDelete", ExportKind::session, kAspect},
    KnownExport{"EOVRNOpen", ExportKind::session, kView},
    KnownExport{"EOVRNPrint", ExportKind::session, kView},
    KnownExport{"EOVRNDuplicate", ExportKind::session,
                "ASPTYPEID:=N ASPSRCID:=N ASPINSTID:=N ASPINSTDESC=TEXT ASPPREFIX=P "
                "ASPRELREFDES=R EOID:=N [LIB_CONNECTSTRING=DB LIB_PROJ=PROJECT]"},
    KnownExport{"EOVRNInstantiate", ExportKind::session, kAspect},
    KnownExport{"EOVRNAttach", ExportKind::session, kView},
    KnownExport{"EOVRNConvert", ExportKind::session, kView},
    KnownExport{"EOVRNExtract", ExportKind::session, kView},
    KnownExport{"EOVRNSplit", ExportKind::session, kView},
    KnownExport{"EOVRNConcatenate", ExportKind::session, kView},
    KnownExport{"EOVRNLockUnlock", ExportKind::session, kView},
    KnownExport{"EOVRNUpdateParameter", ExportKind::session, kMulti},
    KnownExport{"EOVRNGenerateDB", ExportKind::session, kMulti},
    KnownExport{"EOVRNLocateCircuit", ExportKind::session, kMulti},
    KnownExport{"EOVRNInitialize", ExportKind::session, kMulti},
    KnownExport{"EOVRNSetOptions", ExportKind::session, "ASPTYPEID:=N"},
    KnownExport{"EOVRNUpdateQdlData", ExportKind::session, "ASPTYPEID:=N VIEWNAME=VIEW"},
    KnownExport{"EOVRNCreateConfig", ExportKind::session, kNone},
    KnownExport{"EOVRNUpdate", ExportKind::session, kNone},
    KnownExport{"EOVRNMapToTxt", ExportKind::session, "(writes P.txt beside the map)"},
    KnownExport{"EOVRNTxtToMap", ExportKind::session, "(reads P.txt beside the map)"},
    KnownExport{"EOVRNProjectCreate", ExportKind::project, kSessionStrings},
    KnownExport{"EOVRNProjectDelete", ExportKind::project, kSessionStrings},
    KnownExport{"EOVRNPrepareProjectDelete", ExportKind::project, kSessionStrings},
    KnownExport{"EOVRNProjectImport", ExportKind::project,
                "EXPORTEDPROJECTNAME=OLD IMPORTPROJECTNAME=NEW, besides the session's strings"},
    KnownExport{"EOVRNExportObjects", ExportKind::exportObjects,
                "ASPSYS_FOLDER=DIR EXPORT_FOLDER=DIR ASPTYPEPRES=TYPE EXPORT_TYPE=ASPECTS "
                "ASPTYPEID:=N EXPORT_CONFIG= EXPORT_OBJECTS= ID_FILE=FILE (orvani export does "
                "this)"},
    KnownExport{"EOVRNImport", ExportKind::import, kNone},
    KnownExport{"EOVRNUserAssign", ExportKind::unused, kNone},
    KnownExport{"EOVRNUserCreate", ExportKind::unused, kNone},
    KnownExport{"EOVRNUserDeassign", ExportKind::unused, kNone},
    KnownExport{"EOVRNUserDelete", ExportKind::unused, kNone},
    KnownExport{"EOVRNCancelProjectDelete", ExportKind::unused, kNone},
    KnownExport{"EOVRNChangePassword", ExportKind::unused, kNone},
    KnownExport{"EOVRNProjectExpand", ExportKind::unused, kNone},
    KnownExport{"EOVRNProjectExport", ExportKind::unused, kNone},
};

// The comparison is exact and takes only the declared spelling, so "EOVRNOPEN" gives null here;
// KindOfExport deals with the other forms. The result points into the table and stays valid.
constexpr const KnownExport* Known(std::string_view name) {
    for (const auto& known : kExports) {
        if (name == known.name) {
            return &known;
        }
    }
    return nullptr;
}

// Every export of the catalogue has its row here: the host knows how to call it.
#define EOVRN_CHECK_KNOWN(function, ...)                                                           \
    static_assert(Known(#function) != nullptr, #function " is missing from orvani's table");
// Each entry of the two lists expands to one static_assert, and the macro ignores the entry's
// further arguments. The check runs one way only: a row here whose name is in neither list does
// not stop the build.
EOVRN_EXPORT_CATALOGUE(EOVRN_CHECK_KNOWN)
EOVRN_DECORATED_ONLY_EXPORTS(EOVRN_CHECK_KNOWN)
#undef EOVRN_CHECK_KNOWN

// "EOVRNOpen" from "EOVRNOPEN", "_EOVRNOpen@8" or "?EOVRNGenerateDB@@YGHKPAK@Z".
std::string DeclaredName(const std::string& name) {
    // One leading "_" or "?" is dropped, then everything from the first "@" on. "_EOVRNOpen@8"
    // becomes "EOVRNOpen", and "?EOVRNGenerateDB@@YGHKPAK@Z" becomes "EOVRNGenerateDB". Letter
    // case is kept, so "EOVRNOPEN" comes back unchanged.
    std::string core = name;
    if (!core.empty() && (core.front() == '_' || core.front() == '?')) {
        core.erase(0, 1);
    }
    if (const auto at = core.find('@'); at != std::string::npos) {
        core.erase(at);
    }
    return core;
}

} // namespace

// A name matches in its declared spelling or wholly in capitals. "EOVRNOpen", "_EOVRNOpen@8" and
// "EOVRNOPEN" all give ExportKind::session, while "eovrnopen" matches neither form and gives
// nullopt.
std::optional<ExportKind> KindOfExport(const std::string& name) {
    const std::string declared = DeclaredName(name);
    for (const auto& known : kExports) {
        if (declared == known.name || declared == platform::AsciiUpperCase(known.name)) {
            return known.kind;
        }
    }
    return std::nullopt;
}

// The order comes from the catalogue, not from kExports, with the decorated-only exports last.
// Known() is dereferenced without a test because the static_asserts above already prove that each
// of these names has a row.
std::vector<ExportUsage> ExportUsages() {
    std::vector<ExportUsage> usages;
#define EOVRN_USAGE(function, ...) usages.push_back({#function, Known(#function)->parameters});
    EOVRN_EXPORT_CATALOGUE(EOVRN_USAGE)
    EOVRN_DECORATED_ONLY_EXPORTS(EOVRN_USAGE)
#undef EOVRN_USAGE
    return usages;
}
