// InitializeFlows.cpp - the flows of an Initialize run: circuits out of the chart of
// their node, and the DB type circuit instances of DB sections and DB elements.
#include "charts/InitializeRun.h"

#include "charts/PCProgramNumber.h"
#include "charts/QdlAutomation.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"

namespace {

constexpr const char* kCircuitHeading = ">>> Initialize Circuit\n";
constexpr const char* kCircuitEnd = "\n    <<< Initialize Circuit \n\n";
constexpr const char* kDBHeading = ">>> Removing DB Type Circuit instances\n";
constexpr const char* kDBEnd = "\n    <<< Removing DB Type Circuit instances \n\n";

} // namespace

InitializeRun::Next InitializeRun::CircuitFlow() {
    if (m_call.typeNo != TYPE_NODE) {
        return InitializeCircuit(m_call.aspInstId, m_call.name, m_call.progItem,
                                 m_call.instanceName);
    }
    std::vector<LONG> ids;
    if (!NodeCircuits(ids)) {
        m_mapping.SessionBox("Cannot execute GetEobAspInstIDFromMap for NODE successfully",
                             MB_OK | MB_ICONEXCLAMATION);
        return Next::endFalse;
    }
    for (const LONG id : ids) {
        std::string name, node, progItem, instanceName;
        if (!m_mapping.FindNameByAspInstId(id, name) ||
            !m_mapping.FindCircuitPlace(id, node, progItem, instanceName)) {
            WriteLog(LOG_TEXT, "%s", GLoadString(IDM_TC_NAME_NOT_IN_MAP).c_str());
            GErrorMessage(IDM_INSTANCE_NAME_NOT_FOUND, MB_OK);
            return Next::endFalse;
        }
        if (const Next next = InitializeCircuit(id, name, progItem, instanceName);
            next != Next::goOn) {
            return next;
        }
    }
    return Next::goOn;
}

bool InitializeRun::NodeCircuits(std::vector<LONG>& ids) {
    LONG circuitTypeId = 0;
    return m_mapping.m_Host.SearchCirTypeId(circuitTypeId) && AspectsBelow(circuitTypeId, ids);
}

// A circuit's instance that the chart does not hold, or that it cannot delete, does
// not stop the run: the circuit is still taken out of the usage administration. Only
// a circuit about to be deleted stays when the chart keeps its instance.
InitializeRun::Next InitializeRun::InitializeCircuit(LONG id, const std::string& name,
                                                     const std::string& progItem,
                                                     const std::string& instanceName) {
    WriteHeader(kCircuitHeading);
    bool found = false;
    if (!DeleteChartInstance("(" + instanceName + ")", PCProgramNumber(progItem), found)) {
        WriteLog(LOG_TEXT, "\n%s        -OK, Instance Could not be Deleted", name.c_str());
        if (found && !ClearsUsage()) {
            return Next::endFalse; // the circuit would go while the chart keeps its instance
        }
    }
    if (ClearsUsage()) {
        m_recordsToClear.push_back(id);
        m_statusesToClear.push_back(id);
    }
    WriteLog(LOG_TEXT, "        Circuit Name = %s , Instance_Name = %s         +OK", name.c_str(),
             instanceName.c_str());
    WriteFlowEnd(kCircuitEnd);
    return Next::goOn;
}

InitializeRun::Next InitializeRun::DBSectionFlow() {
    LONG elementTypeId = 0;
    if (!m_mapping.m_Host.SearchDBETypeId(elementTypeId)) {
        GErrorMessage(IDM_DBELEMENT_TYPE_MISSING, MB_OK);
        return Next::endFalse;
    }
    std::vector<LONG> ids;
    if (!AspectsBelow(elementTypeId, ids)) {
        GErrorMessage(IDM_DBELEMENTS_NOT_FOUND, MB_OK);
        return Next::endFalse;
    }
    if (ids.empty()) {
        GErrorMessage(IDM_DBELEMENTS_NOT_SELECTED, MB_OK);
        return Next::endFalse;
    }
    WriteHeader(kDBHeading);
    for (const LONG id : ids) {
        if (const Next next = RemoveDBElementInstance(id); next != Next::goOn) {
            return next;
        }
    }
    WriteFlowEnd(kDBEnd);
    if (ClearsUsage()) {
        m_clearsDBRecords = true;
        m_dbElementsToClear = ids;
        m_statusesToClear.push_back(m_call.aspInstId);
    }
    return Next::goOn;
}

// The DB type circuit instance that Generate DB made for one DB element; the name it
// gave the instance is kept in the element's mapping record.
InitializeRun::Next InitializeRun::RemoveDBElementInstance(LONG id) {
    std::string node, progItem, instanceName;
    if (!m_mapping.FindCircuitPlace(id, node, progItem, instanceName)) {
        GErrorMessage(IDM_INSTANCE_NAME_NOT_FOUND, MB_OK);
        WriteLog(LOG_TEXT, "\n%s        -OK, GetInstNameFromMap Failed",
                 std::to_string(id).c_str());
        return Next::endFalse;
    }
    bool found = false;
    if (DeleteChartInstance(instanceName, 0, found)) {
        m_statusesToClear.push_back(id);
        WriteLog(LOG_TEXT, "        %-34.30s  +OK", instanceName.c_str());
        return Next::goOn;
    }
    if (!found) {
        m_statusesToClear.push_back(id);
        WriteLog(LOG_TEXT, "        %s        -OK, Not Inserted", instanceName.c_str());
        return Next::goOn;
    }
    GErrorMessage(IDM_INSTANCE_NOT_DELETED, MB_OK, instanceName.c_str());
    WriteLog(LOG_TEXT, "\n%s        -OK, Could not be Deleted", instanceName.c_str());
    return Next::endFalse;
}

// A DB element on its own: its instance leaves the chart with it, so that no instance
// of an element the project no longer has stays behind.
InitializeRun::Next InitializeRun::DBElementFlow() {
    WriteHeader(kDBHeading);
    if (const Next next = RemoveDBElementInstance(m_call.aspInstId); next != Next::goOn) {
        return next;
    }
    WriteFlowEnd(kDBEnd);
    m_clearsDBRecords = ClearsUsage();
    return Next::goOn;
}

bool InitializeRun::AspectsBelow(LONG aspTypeId, std::vector<LONG>& ids) {
    std::string designation;
    if (!m_mapping.GetValueFromAbsRefDesign(1, m_call.aspInstId, "", designation)) {
        return false;
    }
    std::vector<std::string> designations;
    return m_mapping.m_Host.GetEOFilterTree(m_call.aspInstId, aspTypeId, designation, ids,
                                            designations) != FALSE;
}

bool InitializeRun::DeleteChartInstance(const std::string& instanceName, std::int16_t program,
                                        bool& found) {
    LONG element = 0;
    std::int16_t symbolCount = 0;
    found = m_mapping.m_IQDL.FindInstance(instanceName, program, element, symbolCount) != FALSE;
    const bool deleted = found && m_mapping.m_IQDL.DeleteInstance(element);
    m_instancesDeleted = m_instancesDeleted || deleted;
    return deleted;
}
