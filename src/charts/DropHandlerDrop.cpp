// DropHandlerDrop.cpp - circuits dropped onto a node chart: the tool connected for the
// node the window shows, the drop location evaluated, each dropped object's circuits
// and DB sections inserted there, and the drop summed up.
#include "charts/CircuitInsertion.h"
#include "charts/DropHandler.h"
#include "charts/DropNodeWindow.h"
#include "mapping/VRNIMapping.h"

#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "common/EOOptions.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "common/SuiteDirectories.h"
#include "platform/Desktop.h"

#include <vector>

namespace {

// The descriptors EvaluateDropLocation leaves, in their order.
enum DropDescriptor { kLocationItem = 1, kProjectRoot = 2, kProjectName = 3, kNodeName = 4 };

// The Varnel objects of the circuit and DB section aspects of a dragged object, in
// this order; none when it has none.
std::vector<LONG> CircuitAspectsOf(CTwConnection& host, LONG structureAspectId) {
    std::vector<LONG> all;
    for (const char* kind : {"CIR", "DBS"}) {
        LONG typeId = 0;
        std::vector<LONG> ids;
        if (host.SearchCirDBSTypeId(kind, typeId) &&
            host.EOSearchCirDBSId(structureAspectId, kind, typeId, ids)) {
            all.insert(all.end(), ids.begin(), ids.end());
        }
    }
    return all;
}

} // namespace

BOOL DropHandler::OnDrop(HWND window, COleDataObject* data, DWORD, platform::Point point) {
    CVRNIMapping& mapping = Session();
    LONG count = 0;
    LONG secondValue = 0;
    if (!m_TransferInfo.Attach(data) || !m_TransferInfo.GetCount(count, secondValue)) {
        return FALSE;
    }
    // A window that names no node has no version to read either.
    std::optional<DropNode> node =
        DropNodeOfWindow(platform::WindowClassName(window), platform::WindowTitle(window),
                         mapping.m_strDropProjectRoot);
    std::string progId;
    std::string version;
    if (!node || !GetQdlProgId(node->files.iniFile, progId, version)) {
        GErrorMessage(IDM_NO_QDL_VERSION, MB_OK);
        return FALSE;
    }
    if (!mapping.HandOverToQdl(node->files, QdlModeString(QdlMode::node))) {
        return FALSE;
    }
    switch (mapping.ConnectQdlObject(QdlMode::node, node->files, node->project, node->node,
                                     QdlBindFailure::odbNotAccessed)) {
    case QdlConnectResult::refused:
        m_TransferInfo.Release();
        return TRUE;
    case QdlConnectResult::failed:
        return FALSE;
    case QdlConnectResult::connected:
        break;
    }
    if (!mapping.m_IQDL.VirtualConnectionsInNM(true)) {
        GErrorMessage(IDM_NODE_MODE_VIRTUAL_CONNECTIONS_FAILED, MB_OK);
        mapping.ShowQdlReason();
        mapping.DisconnectQdl();
        return FALSE;
    }
    if (!mapping.m_IQDL.KeepPCDBConnAsVirtConn(true)) {
        GErrorMessage(IDM_PCDB_VIRTUAL_CONNECTIONS_FAILED, MB_OK);
        mapping.ShowQdlReason();
        mapping.DisconnectQdl();
        return FALSE;
    }
    const BOOL done = InsertDropped(mapping, window, point, count);
    mapping.DisconnectQdl();
    // The drop is over: its block is not needed any more, whatever became of it.
    m_TransferInfo.Release();
    return done;
}

BOOL DropHandler::InsertDropped(CVRNIMapping& mapping, HWND window, platform::Point point,
                                LONG count) {
    const platform::Point screen = platform::ClientToScreenPoint(window, point);
    if (!mapping.m_IQDL.EvaluateDropLocation(screen.x, screen.y)) {
        GErrorMessage(IDM_DROP_LOCATION_UNKNOWN, MB_OK);
        return FALSE;
    }
    InsertionSettings settings;
    settings.caller = InsertionCaller::drop;
    settings.dropProgItem = mapping.m_IQDL.DropDescriptor(kLocationItem);
    settings.root = mapping.m_IQDL.DropDescriptor(kProjectRoot);
    settings.project = mapping.m_IQDL.DropDescriptor(kProjectName);
    settings.node = mapping.m_IQDL.DropDescriptor(kNodeName);
    settings.controlFlag = m_bControl;
    settings.shiftFlag = m_bShift;

    CEOOptions options;
    options.SetPath(settings.root, settings.project);
    settings.updateDependentSymbols = options.GetNotUpdateDependentSymbols() == 0 ? TRUE : FALSE;
    settings.updateConnections = options.GetNotUpdateTCConnections() == 0 ? TRUE : FALSE;
    settings.absRefDesInstanceName = options.GetAbsRefDesInstanceName() != 0;
    ReadLogSwitch();
    mapping.m_nLogOpened = OpenLogFile();
    mapping.m_bBatchMode = IsBatchMode();
    // The insertion looks circuits up in the map as it is now.
    if (!mapping.ReadAgainMapFile(TRUE)) {
        CloseLogFile();
        return FALSE;
    }

    InsertionState state;
    for (LONG index = 0; index < count; ++index) {
        TransferItem item;
        if (!m_TransferInfo.GetItem(index, item)) {
            CloseLogFile();
            return FALSE;
        }
        const std::vector<LONG> aspects = CircuitAspectsOf(mapping.m_Host, item.lValue1);
        if (aspects.empty()) {
            ++state.withoutCircuitAspect;
            continue;
        }
        for (const LONG aspect : aspects) {
            if (InsertCircuit(mapping, settings, state, aspect, "") == InsertionResult::failed) {
                CloseLogFile();
                return FALSE;
            }
        }
    }
    return SumUpDrop(mapping, state);
}

BOOL DropHandler::SumUpDrop(CVRNIMapping& mapping, const InsertionState& state) {
    if (state.problems > 0) {
        const std::string count = std::to_string(state.problems);
        const std::string temp = GetTempDirectory();
        WriteLog(
            LOG_TEXT, "%s",
            GFormatMessage(IDM_POTENTIAL_PROBLEMS_QUESTION, count.c_str(), temp.c_str()).c_str());
        // The editor shows the whole log: it is closed first.
        CloseLogFile();
        if (GWarningMessage(IDM_POTENTIAL_PROBLEMS_QUESTION, MB_YESNO, count.c_str(),
                            temp.c_str()) == IDYES) {
            return mapping.ShowInEditor(temp + "\\" + GLoadString(IDS_LOG_FILE));
        }
        return TRUE;
    }
    CloseLogFile();
    if (state.withoutCircuitAspect > 0) {
        GInfoMessage(IDM_OBJECTS_WITHOUT_CIRCUIT, MB_OK,
                     std::to_string(state.withoutCircuitAspect).c_str());
    }
    GInfoMessage(IDM_DROP_DONE, MB_OK);
    return TRUE;
}
