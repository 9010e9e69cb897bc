// PrintViews.cpp - the Print worker: the project's lists printed by the Varnel tool,
// an object's documents printed by the function-chart tool.
#include "mapping/VRNIMapping.h"

#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "platform/File.h"

#include <array>

namespace {

// A list of the project: its view, the kind PrintList takes, the message of its
// failure.
struct ProjectList {
    UINT view;
    LONG kind;
    ResourceId<> failure;
};

constexpr std::array<ProjectList, 3> kProjectLists{{
    {IDS_NODE_LIST_VIEW, 1, IDM_NODE_LIST_NOT_PRINTED},
    {IDS_CIRCUIT_LIST_VIEW, 2, IDM_CIRCUIT_LIST_NOT_PRINTED},
    {IDS_TYPE_CIRCUIT_LIST_VIEW, 3, IDM_TYPE_CIRCUIT_LIST_NOT_PRINTED},
}};

// How the documents of an object are printed: the mode the tool reads from qdl.ini,
// the object's type and view, the message of a failure, and the part of the tool's
// window title for its kind (0: node structure documents look at no window).
struct PrintMode {
    const char* mode;
    LONG typeNo;
    UINT view;
    ResourceId<> failure;
    UINT titlePart;
};

constexpr std::array<PrintMode, 4> kPrintModes{{
    {"N", 1, IDS_DOCUMENTS_VIEW, IDM_NODE_DOCUMENTS_NOT_PRINTED, IDS_QDL_TITLE_NODE},
    {"NS", 1, IDS_NODE_STRUCTURE_DOCUMENTS_VIEW, IDM_NODE_STRUCTURE_DOCUMENTS_NOT_PRINTED, 0},
    {"CI", 2, IDS_DOCUMENTS_VIEW, IDM_CIRCUIT_DOCUMENTS_NOT_PRINTED, IDS_QDL_TITLE_CIRCUIT},
    {"TC", 3, IDS_DOCUMENTS_VIEW, IDM_TYPE_CIRCUIT_DOCUMENTS_NOT_PRINTED,
     IDS_QDL_TITLE_TYPE_CIRCUIT},
}};

const PrintMode* FindPrintMode(LONG typeNo, const std::string& view) {
    for (const PrintMode& mode : kPrintModes) {
        if (mode.typeNo == typeNo && view == GLoadString(mode.view)) {
            return &mode;
        }
    }
    return nullptr;
}

// The folder part of a path, with its final backslash.
std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('\\') + 1);
}

// The files of the object a print mode works on. The ODB file, which only a bound
// tool opens, is named with project and object in upper case.
QdlObjectFiles PrintFiles(const PrintMode& mode, const std::string& root,
                          const std::string& project, const std::string& name) {
    const std::string upperName = UpperCase(name);
    if (mode.typeNo == 1) {
        QdlObjectFiles files = QdlNodeFiles(root, project, name);
        files.odbFile = QdlNodeFiles(root, UpperCase(project), upperName).odbFile;
        return files;
    }
    const std::string iniFile = mode.typeNo == 2 ? QdlCircuitFiles(root, project, name).iniFile
                                                 : TypeCircuitFilePath(root, project, name);
    const std::string folder = FolderOf(iniFile);
    return {folder, iniFile, folder + upperName + ".ODB", ""};
}

// The tool is started or bound for the one object, prints its documents and is let
// go again. A tool already showing the object is left to print from its own menu.
BOOL PrintDocuments(CVRNIMapping& mapping, const PrintMode& mode, const std::string& project,
                    const std::string& root, const std::string& name) {
    const QdlObjectFiles files = PrintFiles(mode, root, project, name);
    if (!mapping.HandOverToQdl(files, mode.mode)) {
        return FALSE;
    }
    std::string progId;
    std::string version;
    if (!GetQdlProgId(files.iniFile, progId, version)) {
        GErrorMessage(IDM_NO_QDL_VERSION, MB_OK);
        return FALSE;
    }
    if (mode.titlePart == 0) {
        if (!mapping.StartQdl(progId, version)) {
            return FALSE;
        }
    } else {
        const std::string upperProject = UpperCase(project);
        const std::string upperName = UpperCase(name);
        const int windows =
            CountQdlWindows(QdlWindowTitle(mode.titlePart, upperProject, upperName));
        if (windows == 1) {
            GInfoMessage(IDM_QDL_STARTED_USE_PRINT, MB_OK);
            return TRUE;
        }
        if (StartsByProgId(version)) {
            if (windows == 2) {
                GInfoMessage(IDM_QDL_RUNNING, MB_OK);
                return TRUE;
            }
            if (!mapping.StartQdl(progId, version)) {
                return FALSE;
            }
        } else if (!mapping.BindQdl(files.odbFile, mode.mode, upperProject, upperName)) {
            return FALSE;
        }
    }
    if (!mapping.AcquireQdlLock()) {
        return TRUE;
    }
    const BOOL printed = mapping.m_IQDL.PrintDocuments();
    mapping.DisconnectQdl();
    if (!printed) {
        GErrorMessage(mode.failure, MB_OK);
    }
    return printed;
}

} // namespace

BOOL CVRNIMapping::VRNIPrint(const std::string& project, const std::string& root,
                             const std::string& name, LONG typeNo, const std::string& view) {
    TraceMessage(("VRNIPrint: \nVrnProjectName: " + project + "\nVrnProjectRoot : " + root +
                  "\nVrnAspInstName : " + name + "\nVrnAspTypeNo : " + std::to_string(typeNo) +
                  "\nViewName : " + view)
                     .c_str());
    if (typeNo < 0 || typeNo > 3) {
        GErrorMessage(IDM_BAD_ASPECT_TYPE_NUMBER, MB_OK, static_cast<int>(typeNo));
        return FALSE;
    }
    if (typeNo == 0) {
        for (const ProjectList& list : kProjectLists) {
            if (view != GLoadString(list.view)) {
                continue;
            }
            if (m_IProjectAdmin.PrintList(project, root, list.kind)) {
                return TRUE;
            }
            GErrorMessage(list.failure, MB_OK);
            return FALSE;
        }
    }
    // A type circuit of a library project has no files here: nothing to print.
    if (typeNo == 3 && !platform::FileExists(TypeCircuitFilePath(root, project, name))) {
        GInfoMessage(IDM_TYPE_CIRCUIT_ONLY_REFERENCED, MB_OK, name.c_str());
        return TRUE;
    }
    const PrintMode* mode = FindPrintMode(typeNo, view);
    if (mode == nullptr) {
        GErrorMessage(IDM_VIEW_NOT_FOUND, MB_OK, view.c_str());
        return FALSE;
    }
    return PrintDocuments(*this, *mode, project, root, name);
}
