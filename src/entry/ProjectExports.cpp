// ProjectExports.cpp - the project-level exports: project create, delete,
// prepare-delete and import, each on a mapping object of its own for the one call.
#include "common/Log.h"
#include "common/Message.h"
#include "common/ReportExceptions.h"
#include "common/ResourceIds.h"
#include "entry/ExportFrame.h"
#include "entry/Exports.h"
#include "project/ProjectRoots.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Reads the trace switch, as every project-level command does when it starts (no
// session start has read it for them), then the string parameters in order (all
// required), initialises the message module, resolves the project root from
// "PROJECTPATH" (the last parameter) and runs the worker on a temporary mapping
// object, which goes on every way out.
template <std::size_t N>
BOOL RunProjectExport(DWORD hostError, TwParamList params, const std::array<const char*, N>& names,
                      const std::function<BOOL(CVRNIMapping&, const Strings&)>& worker) {
    ReadTraceSwitch();
    const auto mapping = std::make_unique<CVRNIMapping>();
    mapping->m_hHostError = hostError;
    Strings values(N);
    for (std::size_t i = 0; i < N; ++i) {
        if (!ReadStringParam(params, names[i], values[i])) {
            return FALSE;
        }
    }
    if (!InitMessagesForExport()) {
        return FALSE;
    }
    char drive = 0;
    if (!FindProjectRoot(values.back(), drive, mapping->m_strProjectRoot)) {
        GErrorMessage(IDM_ROOT_NOT_FOUND, MB_OK);
        return FALSE;
    }
    return RunReportingExceptions([&] { return worker(*mapping, values); });
}

// "CONNECTSTRING", "USERNAME", "PASSWORD", "PROJECTNAME", "ASPSYSABBREV",
// "ASPSYSNAME", "PROJECTPATH"
constexpr std::array<const char*, 7> kProjectParams = {
    "CONNECTSTRING", "USERNAME",   "PASSWORD",   "PROJECTNAME",
    "ASPSYSABBREV",  "ASPSYSNAME", "PROJECTPATH"};
enum { P_CONNECT, P_USER, P_PASSWORD, P_PROJECT, P_ABBREV, P_NAME, P_PATH };

constexpr std::array<const char*, 8> kImportParams = {
    "CONNECTSTRING",       "USERNAME",          "PASSWORD",   "ASPSYSABBREV", "ASPSYSNAME",
    "EXPORTEDPROJECTNAME", "IMPORTPROJECTNAME", "PROJECTPATH"};
enum { I_EXPORTED = 5, I_IMPORTED = 6 };

} // namespace

BOOL EOVRNProjectCreate(DWORD hostError, TwParamList params, std::uintptr_t) {
    return RunProjectExport(
        hostError, params, kProjectParams, [](CVRNIMapping& mapping, const Strings& v) {
            return mapping.VRNIProjectCreate(v[P_CONNECT], v[P_PROJECT], v[P_USER], v[P_PASSWORD],
                                             v[P_ABBREV], v[P_NAME], v[P_PATH],
                                             mapping.m_strProjectRoot);
        });
}

BOOL EOVRNProjectDelete(DWORD hostError, TwParamList params, std::uintptr_t) {
    return RunProjectExport(
        hostError, params, kProjectParams, [](CVRNIMapping& mapping, const Strings& v) {
            return mapping.VRNIProjectDelete(v[P_CONNECT], v[P_PROJECT], v[P_USER], v[P_PASSWORD],
                                             v[P_ABBREV], v[P_NAME], v[P_PATH],
                                             mapping.m_strProjectRoot);
        });
}

BOOL EOVRNPrepareProjectDelete(DWORD hostError, TwParamList params, std::uintptr_t) {
    return RunProjectExport(
        hostError, params, kProjectParams, [](CVRNIMapping& mapping, const Strings& v) {
            return mapping.VRNIPrepareProjectDelete(v[P_PROJECT], mapping.m_strProjectRoot);
        });
}

BOOL EOVRNProjectImport(DWORD hostError, TwParamList params, std::uintptr_t) {
    return RunProjectExport(hostError, params, kImportParams,
                            [](CVRNIMapping& mapping, const Strings& v) {
                                return mapping.VRNIProjectImport(v[I_EXPORTED], v[I_IMPORTED],
                                                                 mapping.m_strProjectRoot);
                            });
}
