// GenerateDBNodeChart.cpp - Generate DB in the chart of the node that owns a DB
// section: the parent node found and connected, the section's old DB type circuit
// instances removed, one instance per DB element made with its symbols set, their
// placement recorded and the chart saved.
#include "charts/ChartLoopMessages.h"
#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "charts/SymbolValues.h"
#include "common/EOOptions.h"
#include "common/ResourceIds.h"
#include "mapping/VRNIMapping.h"

#include <optional>

namespace {

// The caller mode of Initialize that runs inside Generate DB's connection and log.
constexpr int kInitializeForGenerateDB = 3;

} // namespace

BOOL CVRNIMapping::GenerateDBOneNFC(const std::string& project, const std::string& root,
                                    LONG aspInstId, const std::string& name, LONG typeNo,
                                    const std::string& view, const std::string& nodeName,
                                    const std::string& progItem, const std::string& instanceName,
                                    const std::string& aspectTypeName, std::string& parentNode,
                                    const std::string& eoName) {
    std::string designation;
    LONG nodeTypeId = 0;
    LONG nodeId = 0;
    std::string node;
    if (!GetValueFromAbsRefDesign(1, aspInstId, "", designation) ||
        !FindAspTypeIdByName(GLoadString(IDS_NODE_ASPECT), nodeTypeId) ||
        !FindParentNode(designation, nodeTypeId, nodeId, node)) {
        return FALSE;
    }
    if (const auto refused = ConnectForUpdate(QdlMode::node, root, project, node)) {
        return *refused;
    }
    // Every way out from here ends the connection made above.
    auto failed = [this](std::optional<ResourceId<>> id) {
        if (id) {
            LoggedMessage(GErrorMessage, *id);
        }
        DisconnectQdl();
        return FALSE;
    };
    if (!SwitchOnVirtualConnections()) {
        return failed(std::nullopt);
    }
    DBElementList elements;
    if (!DBElementsBelow(aspInstId, elements)) {
        return failed(std::nullopt);
    }
    if (!VRNIInitialize(0, project, root, aspInstId, name, typeNo, view, nodeName, progItem,
                        instanceName, aspectTypeName, kInitializeForGenerateDB, eoName)) {
        return failed(IDM_INITIALIZE_FAILED);
    }
    if (!InstantiateTCNFC(aspInstId, elements, UpperCase(node))) {
        return failed(IDM_TYPE_CIRCUIT_INSTANTIATION_FAILED);
    }
    DisconnectQdl();
    parentNode = UpperCase(node);
    return TRUE;
}

BOOL CVRNIMapping::SwitchOnVirtualConnections() {
    if (!m_IQDL.VirtualConnectionsInNM(true)) {
        LoggedMessage(GErrorMessage, IDM_VIRTUAL_CONNECTIONS_FAILED);
        ShowQdlReason();
        return FALSE;
    }
    if (!m_IQDL.KeepPCDBConnAsVirtConn(true)) {
        LoggedMessage(GErrorMessage, IDM_KEEP_PCDB_CONNECTIONS_FAILED);
        ShowQdlReason();
        return FALSE;
    }
    return TRUE;
}

BOOL CVRNIMapping::InstantiateTCNFC(LONG sectionId, const DBElementList& elements,
                                    const std::string& nodeName) {
    const LoggedCall call("InstantiateTCNFC");
    CEOOptions options;
    options.SetPath(m_strProjectRoot, m_strProject);
    // The host gives at most as many elements as a 16-bit count holds.
    const auto count = static_cast<std::int16_t>(elements.ids.size());
    // Only the instances the tool made are recorded: a record of one it refused would
    // name an instance the chart never holds.
    std::vector<LONG> created;
    for (std::int16_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const LONG id = elements.ids[at];
        InstanceCounters counters{i + 1, 0};
        std::string typeCircuit;
        if (!FindNameByAspInstId(id, typeCircuit)) {
            LoggedMessage(GErrorMessage, IDM_TC_NAME_NOT_IN_MAP);
            return call.Leave(FALSE);
        }
        WriteLog(LOG_TEXT, "\n    Type Circuit Name = %s ", typeCircuit.c_str());
        std::int16_t symbolCount = 0;
        LONG context = 0;
        if (!m_IQDL.BuildSymbolContext(typeCircuit, "DBTC", symbolCount, context)) {
            ReportDBTCContextFailure(typeCircuit);
            return call.Leave(FALSE);
        }
        std::string instanceName;
        if (!m_SymbolValues.MakeInstanceName(id, options, instanceName, 2)) {
            return call.Leave(FALSE);
        }
        WriteLog(LOG_TEXT, "    Instance Name = %s \n\n", instanceName.c_str());
        WriteLog(LOG_TEXT,
                 "PARName              Ret     PARValue              SymbolName              "
                 "EditSymValue");
        WriteLog(LOG_TEXT, "--------------------+-------+---------------------+------------------"
                           "-----+------------\n");
        const SymbolAspect aspect{id, elements.texts[at]};
        for (bool first = true; symbolCount != 0; first = false) {
            std::int16_t more = 0;
            if (!m_IQDL.GetNextSymbolInformation(context, more)) {
                // An empty name after the first symbol is the end of the list.
                if (!first && m_IQDL.GetSymbName().empty()) {
                    break;
                }
                TraceMessage("\n m_IQDL.GetNextSymbolInformation Failed");
                ++m_nProblems;
                LoopMessage(m_bBatchMode, GErrorMessage, IDM_SYMBOL_INFO_UNREADABLE,
                            LoopLogging::always);
                break;
            }
            if (more == 0) {
                break;
            }
            if (ProcessReferenceSymbol(context, m_IQDL.GetSymbName(), m_IQDL.SymbValue(), aspect,
                                       counters) == SymbolStep::abort) {
                return call.Leave(FALSE);
            }
        }
        QdlAutomation::ElementValues values;
        values.text3 = instanceName;
        values.flag1 = true;
        if (!m_IQDL.CreateElement(context, values)) {
            WriteLog(LOG_TEXT, "\n          TC No = %d   is not stored  -OK \n\n",
                     counters.ordinal);
            TraceMessage("\n m_IQDL.CreateElement for DBTC Failed");
            if (!ReportQdlFailure(
                    GFormatMessage(IDM_DB_TC_INSTANCE_NOT_INSERTED, instanceName.c_str()))) {
                return call.Leave(FALSE);
            }
            continue;
        }
        created.push_back(id);
        WriteLog(LOG_TEXT,
                 counters.failures == 0 ? "\n      TC No = %d   is stored  +OK \n\n"
                                        : "\n      TC No = %d   is stored  -OK \n\n",
                 counters.ordinal);
    }

    // The map's lock is taken before the chart is saved and the placement recorded
    // only after: a map another client keeps leaves the chart unsaved, and a chart
    // the tool cannot save leaves the map as it was.
    if (!ReadAgainMapFile(FALSE)) {
        LoggedMessage(GErrorMessage, IDM_CHART_LOCK_ESCAPE);
        return call.Leave(FALSE);
    }
    if (!m_IQDL.PrepareSaveODB()) {
        // Its failure is read and left: SaveODB reports what matters.
        m_IQDL.ErrorCode();
        m_IQDL.ErrorReason();
        m_IQDL.ListFile();
    }
    if (!m_IQDL.SaveODB()) {
        ReleaseHeldMapLock();
        TraceMessage("\n m_IQDL.SaveODB Failed");
        ++m_nProblems;
        LoggedMessage(GErrorMessage, IDM_ODB_NOT_SAVED);
        return call.Leave(FALSE);
    }
    WriteLog(LOG_TEXT, "\n        SaveODB for DB Section is OK\n\n");
    const BOOL recorded =
        created.empty() ? TRUE : RecordDBTCInstances(sectionId, created, nodeName);
    ReleaseHeldMapLock();
    if (!recorded) {
        LoggedMessage(GErrorMessage, IDM_CHART_LOCK_ESCAPE);
        return call.Leave(FALSE);
    }
    return call.Leave(TRUE);
}

void CVRNIMapping::ReportDBTCContextFailure(const std::string& typeCircuit) {
    const LONG code = m_IQDL.ErrorCode();
    const std::string reason = m_IQDL.ErrorReason();
    const std::string listFile = m_IQDL.ListFile();
    WriteLog(LOG_TEXT, "Symbol context for DB type circuit %s cannot be built.\n",
             typeCircuit.c_str());
    if (code != QdlAutomation::kNoError) {
        WriteLog(LOG_TEXT, "QDL Code: %d\n", static_cast<int>(code));
    }
    if (!reason.empty()) {
        WriteLog(LOG_TEXT, "Reason: %s\n", reason.c_str());
    } else {
        WriteLog(LOG_TEXT, "Make sure that a correct type circuit file exists.");
    }
    if (!listFile.empty()) {
        WriteLog(LOG_TEXT, "See List File: %s\n", listFile.c_str());
    }
    if (m_bBatchMode) {
        return;
    }
    std::string text = GFormatMessage(IDM_DB_TC_CONTEXT_NOT_BUILT, typeCircuit.c_str());
    if (code != QdlAutomation::kNoError) {
        text += GFormatMessage(IDM_QDL_CODE, static_cast<int>(code));
    }
    text += reason.empty() ? GLoadString(IDM_TYPE_CIRCUIT_FILE_HINT)
                           : GFormatMessage(IDM_QDL_REASON, reason.c_str());
    if (!listFile.empty()) {
        text += GFormatMessage(IDM_QDL_LIST_FILE, listFile.c_str());
    }
    SessionBox(text, MB_ICONEXCLAMATION);
}
