// ExportKinds.cpp - the host's table of the aspect system's exports.
#include "ExportKinds.h"

#include "platform/AsciiText.h"

#include <array>

namespace {

struct KnownExport {
    const char* name; // as declared; both export names derive from it
    ExportKind kind;
};

constexpr std::array kExports = {
    KnownExport{"EOVRNInit", ExportKind::init},
    KnownExport{"EOVRNExit", ExportKind::exit},
    KnownExport{"EOVRNCreate", ExportKind::session},
    KnownExport{"EOVRNDelete", ExportKind::session},
    KnownExport{"EOVRNOpen", ExportKind::session},
    KnownExport{"EOVRNPrint", ExportKind::session},
    KnownExport{"EOVRNDuplicate", ExportKind::session},
    KnownExport{"EOVRNInstantiate", ExportKind::session},
    KnownExport{"EOVRNAttach", ExportKind::session},
    KnownExport{"EOVRNConvert", ExportKind::session},
    KnownExport{"EOVRNExtract", ExportKind::session},
    KnownExport{"EOVRNSplit", ExportKind::session},
    KnownExport{"EOVRNConcatenate", ExportKind::session},
    KnownExport{"EOVRNLockUnlock", ExportKind::session},
    KnownExport{"EOVRNUpdateParameter", ExportKind::session},
    KnownExport{"EOVRNGenerateDB", ExportKind::session},
    KnownExport{"EOVRNLocateCircuit", ExportKind::session},
    KnownExport{"EOVRNInitialize", ExportKind::session},
    KnownExport{"EOVRNSetOptions", ExportKind::session},
    KnownExport{"EOVRNUpdateQdlData", ExportKind::session},
    KnownExport{"EOVRNCreateConfig", ExportKind::session},
    KnownExport{"EOVRNUpdate", ExportKind::session},
    KnownExport{"EOVRNMapToTxt", ExportKind::session},
    KnownExport{"EOVRNTxtToMap", ExportKind::session},
    KnownExport{"EOVRNProjectCreate", ExportKind::project},
    KnownExport{"EOVRNProjectDelete", ExportKind::project},
    KnownExport{"EOVRNPrepareProjectDelete", ExportKind::project},
    KnownExport{"EOVRNProjectImport", ExportKind::project},
    KnownExport{"EOVRNExportObjects", ExportKind::exportObjects},
    KnownExport{"EOVRNImport", ExportKind::import},
    KnownExport{"EOVRNUserAssign", ExportKind::unused},
    KnownExport{"EOVRNUserCreate", ExportKind::unused},
    KnownExport{"EOVRNUserDeassign", ExportKind::unused},
    KnownExport{"EOVRNUserDelete", ExportKind::unused},
    KnownExport{"EOVRNCancelProjectDelete", ExportKind::unused},
    KnownExport{"EOVRNChangePassword", ExportKind::unused},
    KnownExport{"EOVRNProjectExpand", ExportKind::unused},
    KnownExport{"EOVRNProjectExport", ExportKind::unused},
};

// "EOVRNOpen" from "EOVRNOPEN", "_EOVRNOpen@8" or "?EOVRNGenerateDB@@YGHKPAK@Z".
std::string DeclaredName(const std::string& name) {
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

std::optional<ExportKind> KindOfExport(const std::string& name) {
    const std::string declared = DeclaredName(name);
    for (const auto& known : kExports) {
        if (declared == known.name || declared == platform::AsciiUpperCase(known.name)) {
            return known.kind;
        }
    }
    return std::nullopt;
}
