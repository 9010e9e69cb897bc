// UpdateParAllCircuit.cpp - Update Parameter of the project defaults: every circuit
// of the project in its own chart, one connection each.
#include "mapping/VRNIMapping.h"

#include "charts/ChartLoopMessages.h"
#include "common/ResourceIds.h"

int CVRNIMapping::UpdateParAllCircuit(const std::string& project, const std::string& root,
                                      BOOL dependent, BOOL connections) {
    WriteLog(LOG_ENTER, "UpdateParAllCircuit");
    LONG circuitTypeId = 0;
    const bool hasCircuits = FindAspTypeIdByName(GLoadString(IDS_CIRCUIT_ASPECT), circuitTypeId);
    // The records are taken first: nothing below changes them, but the list is
    // reloaded by whoever needs the map again.
    std::vector<CMapParam> circuits;
    for (const auto& record : m_MapList) {
        if (hasCircuits && record->m_lAspTypeId == circuitTypeId && record->m_lAspInstId > 0) {
            circuits.push_back(*record);
        }
    }
    for (const CMapParam& circuit : circuits) {
        std::string qdlProject = project;
        std::string qdlCircuit = circuit.m_strName;
        if (ConnectQdl(QdlMode::circuit, root, qdlProject, qdlCircuit) !=
            QdlConnectResult::connected) {
            continue;
        }
        m_strCircuit = circuit.m_strName;
        UpdateParOneCircuit(dependent, connections, 0, 0, InstanceNaming::KeepNames(),
                            circuit.m_lAspInstId, nullptr);
        if (!GenerateCircuitCode(root, project, circuit.m_strName)) {
            LoopMessage(FALSE, GWarningMessage, IDM_ALL_CIRCUIT_SOURCES_NOT_GENERATED,
                        LoopLogging::always);
        }
        DisconnectQdl();
    }
    WriteLog(LOG_LEAVE, "UpdateParAllCircuit");
    return m_nProblems;
}
