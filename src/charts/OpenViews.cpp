// OpenViews.cpp - the Open worker: a view of an aspect's Varnel object opened in the
// Varnel tool, or a circuit's instance opened in the function chart of its node.
#include "mapping/VRNIMapping.h"

#include "charts/PCProgramNumber.h"
#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "charts/ViewName.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "platform/File.h"

namespace {

// The kinds of chart OpenFunctionChart opens.
enum ChartKind : LONG { nodeChart = 1, circuitChart = 2, typeCircuitChart = 3 };

// Shows the view's text in the message and answers FALSE, so that a branch of the dispatch below
// can report and give up in one return statement.
BOOL ViewNotFound(const std::string& view) {
    GErrorMessage(IDM_VIEW_NOT_FOUND, MB_OK, view.c_str());
    return FALSE;
}

// The function chart of a circuit or type circuit itself.
BOOL OpenObjectChart(ProjectAdmin& admin, const std::string& project, const std::string& root,
                     const std::string& name, ChartKind kind) {
    // The kind is 2 for a circuit and 3 for a type circuit; the tool's call is otherwise the same,
    // so both share this path and its one failure message.
    if (admin.OpenFunctionChart(project, root, name, kind)) {
        return TRUE;
    }
    GErrorMessage(IDM_FUNCTION_CHART_NOT_OPENED, MB_OK);
    return FALSE;
}

} // namespace

// Chooses by type number first and by view second, so one view can open different things: the node
// function chart view opens the node's own chart for type 1, but for type 2 the chart of the node
// that uses the circuit. The instance id and the aspect type name only travel on to the circuit
// usage list.
BOOL CVRNIMapping::VRNIOpen(const std::string& project, const std::string& root, LONG aspInstId,
                            const std::string& name, LONG typeNo, const std::string& view,
                            const std::string& nodeName, const std::string& progItem,
                            const std::string& instanceName, const std::string& aspectTypeName) {
    TraceMessage(("VRNIOpen: \nVrnProjName: " + project + "\nVrnProjRoot : " + root +
                  "\nVrnAspInstName : " + name + "\nVrnAspTypeNo : " + std::to_string(typeNo) +
                  "\nViewName : " + view)
                     .c_str());
    switch (typeNo) {
    // Type 0 is the project itself: the two views opened by the tool need only project and root,
    // and the name is left out.
    case 0:
        if (IsView(view, IDS_SUMMARY_FORM_VIEW)) {
            return m_IProjectAdmin.OpenProjectSummaryForm(project, root);
        }
        if (IsView(view, IDS_NOTES_TEXT_VIEW)) {
            return m_IProjectAdmin.OpenProjectNotesText(project, root);
        }
        if (IsView(view, IDS_CIRCUIT_USAGE_LIST_VIEW)) {
            return WriteCircuitUsageList(project, root, aspInstId, name, 0, view, nodeName,
                                         progItem, instanceName, aspectTypeName);
        }
        return ViewNotFound(view);
    case 1:
        // Both views go to one worker, which tests the view again to pick the call.
        if (IsView(view, IDS_SUMMARY_FORM_VIEW) || IsView(view, IDS_SOURCE_TEXT_VIEW)) {
            return OpenFormView(project, root, name, typeNo, view);
        }
        if (IsView(view, IDS_NODE_FUNCTION_CHART_VIEW)) {
            return OpenNodeChart(project, root, name);
        }
        if (IsView(view, IDS_NODE_STRUCTURE_FUNCTION_CHART_VIEW)) {
            return m_IProjectAdmin.OpenNodeStructureChart(project, root, name);
        }
        if (IsView(view, IDS_ONLINE_VIEW)) {
            return m_IProjectAdmin.OpenOnline(project, root, name);
        }
        // No node name is passed: the configuration is asked for by project and root alone.
        if (IsView(view, IDS_COMMUNICATION_CONFIGURATION_VIEW)) {
            return m_IProjectAdmin.OpenCommunicationConfiguration(project, root);
        }
        return ViewNotFound(view);
    case 2:
        if (IsView(view, IDS_SUMMARY_FORM_VIEW) || IsView(view, IDS_SOURCE_TEXT_VIEW)) {
            return OpenFormView(project, root, name, typeNo, view);
        }
        // A circuit has two charts: this one shows its instance inside a node and needs node,
        // program item and instance name, while the next one is the circuit's own chart and needs
        // only its name.
        if (IsView(view, IDS_NODE_FUNCTION_CHART_VIEW)) {
            return OpenCircuitInNodeChart(project, root, nodeName, progItem, instanceName);
        }
        if (IsView(view, IDS_FUNCTION_CHART_VIEW)) {
            return OpenObjectChart(m_IProjectAdmin, project, root, name, circuitChart);
        }
        return ViewNotFound(view);
    case 3:
        // A type circuit of a library project has no files here: nothing to open.
        if (!platform::FileExists(TypeCircuitFilePath(root, project, name))) {
            // The file test comes before the view tests, so a referenced type circuit gives this
            // information and TRUE for whatever view was asked, even an unknown one.
            GInfoMessage(IDM_TYPE_CIRCUIT_ONLY_REFERENCED, MB_OK, name.c_str());
            return TRUE;
        }
        if (IsView(view, IDS_SUMMARY_FORM_VIEW) || IsView(view, IDS_SOURCE_TEXT_VIEW)) {
            return OpenFormView(project, root, name, typeNo, view);
        }
        if (IsView(view, IDS_FUNCTION_CHART_VIEW)) {
            return OpenObjectChart(m_IProjectAdmin, project, root, name, typeCircuitChart);
        }
        return ViewNotFound(view);
    default:
        // Numbers below 0 or above 3 end here, whatever the view is.
        GErrorMessage(IDM_BAD_ASPECT_TYPE_NUMBER, MB_OK, static_cast<int>(typeNo));
        return FALSE;
    }
}

// Serves nodes, circuits and type circuits alike, since the type number is handed through to the
// tool. A failed open is reported here, so the caller only passes the result on.
BOOL CVRNIMapping::OpenFormView(const std::string& project, const std::string& root,
                                const std::string& name, LONG typeNo, const std::string& view) {
    if (IsView(view, IDS_SUMMARY_FORM_VIEW)) {
        if (m_IProjectAdmin.OpenSummaryForm(project, root, name, typeNo)) {
            return TRUE;
        }
        GErrorMessage(IDM_SUMMARY_FORM_NOT_OPENED, MB_OK);
        return FALSE;
    }
    if (IsView(view, IDS_SOURCE_TEXT_VIEW)) {
        if (m_IProjectAdmin.OpenSourceText(project, root, name, typeNo)) {
            return TRUE;
        }
        GErrorMessage(IDM_SOURCE_TEXT_NOT_OPENED, MB_OK);
        return FALSE;
    }
    // VRNIOpen calls this with one of the two views above only; the line keeps the answer defined
    // for another caller.
    return ViewNotFound(view);
}

// The node's chart, and the drop handler on it so that circuits can be dropped in.
BOOL CVRNIMapping::OpenNodeChart(const std::string& project, const std::string& root,
                                 const std::string& node) {
    // The chart has to be open before a drop handler can be put on it. Nothing below closes it
    // again, so a later FALSE means that dropping is not set up while the chart may well be on the
    // screen.
    if (!m_IProjectAdmin.OpenFunctionChart(project, root, node, nodeChart)) {
        return FALSE;
    }
    std::string progId;
    std::string version;
    // The node's ini file decides which program id is used; the version is filled in by the same
    // call but not needed here.
    if (!GetQdlProgId(QdlNodeFiles(root, project, node).iniFile, progId, version)) {
        GErrorMessage(IDM_NO_QDL_VERSION, MB_OK);
        return FALSE;
    }
    // Both values are stored before the registration, so they are in place by the time a first
    // drop can arrive.
    m_strDropProgId = progId;
    m_strDropProjectRoot = root;
    if (!RegisterDropHandler()) {
        GErrorMessage(IDM_DROP_NOT_REGISTERED, MB_OK);
        return FALSE;
    }
    // Set only once the registration has succeeded; the failing paths above leave the flag as it
    // was.
    m_bDropRegistered = TRUE;
    return TRUE;
}

// The chart of the node that uses the circuit, opened by the Varnel tool, and in it
// the circuit's instance, opened by the function-chart tool.
BOOL CVRNIMapping::OpenCircuitInNodeChart(const std::string& project, const std::string& root,
                                          const std::string& nodeName, const std::string& progItem,
                                          const std::string& instanceName) {
    // A node name of "0" marks a circuit that is used in no node. There is no chart to open, which
    // is a warning and not a failure, hence TRUE.
    if (nodeName == "0") {
        GWarningMessage(IDM_CIRCUIT_NOT_IN_NODE, MB_OK);
        return TRUE;
    }
    if (!m_IProjectAdmin.OpenFunctionChart(project, root, nodeName, nodeChart)) {
        GErrorMessage(IDM_NODE_FUNCTION_CHART_NOT_OPENED, MB_OK);
        return FALSE;
    }
    std::string qdlProject = project;
    std::string qdlNode = nodeName;
    switch (ConnectQdlObject(QdlMode::node, QdlNodeFiles(root, project, nodeName), qdlProject,
                             qdlNode)) {
    // A refused connection still counts as success: the node's chart is already open, only the
    // instance in it is not looked up.
    case QdlConnectResult::refused:
        return TRUE;
    case QdlConnectResult::failed:
        return FALSE;
    // The only result that goes on; from here every way out has to disconnect first.
    case QdlConnectResult::connected:
        break;
    }
    // The chart stays open after the call; a handler that cannot be put on it only
    // means that nothing can be dropped there.
    RegisterDropHandler();
    // FindInstance writes into both variables; the symbol count is required by the call but not
    // used afterwards.
    LONG element = 0;
    std::int16_t symbolCount = 0;
    // The tool is asked for the name in parentheses, and for the program number taken from the
    // item: instance V1 with item PC12.3 is searched as "(V1)" in program 12.
    if (!m_IQDL.FindInstance("(" + instanceName + ")", PCProgramNumber(progItem), element,
                             symbolCount)) {
        DisconnectQdl();
        return FALSE;
    }
    // The result is kept in a variable so that the connection can be released before returning,
    // whether or not the instance opened.
    const BOOL opened = m_IQDL.OpenInstance(element);
    DisconnectQdl();
    return opened;
}
