// InitializeRun.h - one run of the Initialize worker: a circuit, the circuits of a
// node, or the DB type circuit instances of a DB section taken out of the function
// chart of their node, and the usage administration that said where they were
// inserted cleared.
//
// Where the run changes the chart, the usage administration follows only once the
// chart is saved, under the map's lock taken before the chart is touched: a run that
// fails in the middle leaves the map and the host saying what the chart on disk
// holds.
//
// The callers differ in what the run does itself: the Initialize command asks,
// connects to the tool, logs and reports; Generate DB runs it inside its own tool
// connection and log; object delete asks nothing and leaves the usage
// administration alone, because the object goes.
#pragma once

#include "mapping/VRNIMapping.h"

#include <cstdint>
#include <string>
#include <vector>

enum class InitializeMode : int { command = 2, generateDB = 3, deletion = 4 };

// The worker's inputs, in the order VRNIInitialize receives them.
struct InitializeCall {
    int targetCount = 0; // 0 for one aspect, else the size of the selection
    std::string project;
    std::string root;
    LONG aspInstId = 0;
    std::string name;
    LONG typeNo = 0;
    std::string view;
    std::string nodeName;
    std::string progItem;
    std::string instanceName;
    std::string aspectTypeName;
    InitializeMode mode = InitializeMode::command;
    std::string eoName;
};

class InitializeRun {
public:
    InitializeRun(CVRNIMapping& mapping, InitializeCall call);
    // The tool connection the run made is ended and the log it opened closed, on
    // every way out.
    ~InitializeRun();
    InitializeRun(const InitializeRun&) = delete;
    InitializeRun& operator=(const InitializeRun&) = delete;

    BOOL Run();

private:
    // How a step ends the run, or lets it go on.
    enum class Next { goOn, endTrue, endFalse };
    static BOOL EndResult(Next next) { return next == Next::endTrue ? TRUE : FALSE; }

    bool Confirmed();
    BOOL WithoutNodeChart();
    Next Connect();
    void OpenLog();
    void WriteHeader(const char* flowHeading);
    void WriteFlowEnd(const char* flowEnd);

    // Circuits: this one, or every circuit aspect below a node.
    Next CircuitFlow();
    bool NodeCircuits(std::vector<LONG>& ids);
    Next InitializeCircuit(LONG id, const std::string& name, const std::string& progItem,
                           const std::string& instanceName);
    // The DB type circuit instances of a DB section, one per DB element.
    Next DBSectionFlow();
    Next RemoveDBElementInstance(LONG id);
    // A DB element of its own: the instance Generate DB made for it.
    Next DBElementFlow();
    Next SaveAndReport();
    // The command could not have the chart or the map: TRUE, as the tool's refusal
    // and the map's escape are, while the aspect counts as processed but not done in
    // its selection, whose end says so.
    BOOL NotDone();

    // The host's list of the aspects of a type below this aspect's control
    // designation; false when it cannot be had.
    bool AspectsBelow(LONG aspTypeId, std::vector<LONG>& ids);
    // Finds an instance in the chart and deletes it; false when it is not there or
    // cannot be deleted, `found` telling which.
    bool DeleteChartInstance(const std::string& instanceName, std::int16_t program, bool& found);
    // The usage administration of one aspect: its mapping record, then the host.
    bool ClearRecord(LONG id);
    bool ClearHostStatus(LONG id);
    // The map's lock for the records the run clears; FALSE when another client keeps
    // it (the caller tells).
    bool TakeMapLock();
    void ReleaseMapLock();
    // After the save: the records, then the host texts, of what left the chart.
    Next ClearSavedUsage();

    bool IsCommand() const { return m_call.mode == InitializeMode::command; }
    bool OwnsConnection() const { return m_call.mode != InitializeMode::generateDB; }
    bool ClearsUsage() const { return m_call.mode != InitializeMode::deletion; }

    CVRNIMapping& m_mapping;
    InitializeCall m_call;
    std::string m_targetNode;
    bool m_connected = false; // by this run
    bool m_logOpened = false; // by this run
    bool m_holdsMapLock = false;
    bool m_instancesDeleted = false;    // from the chart, not yet saved
    ResourceId<> m_lockEscapeMessage{}; // the flow's words for a map another client keeps
    std::vector<LONG> m_recordsToClear; // mapping records of what left the chart
    // The DB type circuit instances of the run's DB section, or of its DB element,
    // left the chart: their records are cleared as Generate DB recorded them.
    bool m_clearsDBRecords = false;
    std::vector<LONG> m_dbElementsToClear;
    std::vector<LONG> m_statusesToClear; // host aspects to show "Not Inserted"
};
