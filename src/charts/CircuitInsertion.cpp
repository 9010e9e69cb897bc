// CircuitInsertion.cpp - one circuit or DB section inserted into the connected node
// chart: its names from the map and the host, its symbol context with the instance
// symbol "finstance" set, the element created at its program item, and then, unless
// it is placed only as a copy, the chart saved, the usage recorded and the instance's
// parameters updated.
//
// The run's node connection is never ended here. The tool gives its lock back and
// forgets what it was not told to save when the automation ends, so a connection
// ended after one target would leave the next target of the same run (the circuits
// of a node, the objects of a drop) without a chart to work on. Instead the
// parameters are updated over the same connection, with Update Parameter told that
// its caller keeps it, and the caller ends it once, at the end of its run.
#include "charts/CircuitInsertion.h"

#include "charts/PCProgramNumber.h"
#include "charts/PathInsideFolder.h"
#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "charts/SymbolRules.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/AsciiText.h"
#include "platform/File.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

// The head of a failure report names the circuit: description, file name and object.
using CircuitMessageId = ResourceId<MessageArg::text, MessageArg::text, MessageArg::text>;

constexpr UINT kPlainBox = MB_ICONEXCLAMATION;
constexpr UINT kListFileQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

bool IsNoName(const std::string& text) {
    return text.empty() || text == " ";
}

// The item after `previous` when the shift key numbers on: the number after its last
// point raised by one (PC1.3 gives PC1.4); an item without a number there gets its
// first (PC1 gives PC1.1).
std::string NextProgItem(const std::string& previous) {
    const std::size_t point = previous.rfind('.');
    if (point != std::string::npos && point + 1 < previous.size() && point + 10 > previous.size()) {
        const std::string number = previous.substr(point + 1);
        if (std::all_of(number.begin(), number.end(),
                        [](unsigned char c) { return std::isdigit(c) != 0; })) {
            return previous.substr(0, point + 1) + std::to_string(std::stol(number) + 1);
        }
    }
    return previous + ".1";
}

// Whether a mapping record says that some aspect's circuit stands in `node` under the
// instance name.
bool PlacementRecorded(const CMapList& records, const std::string& node,
                       const std::string& instanceName) {
    return std::any_of(records.begin(), records.end(), [&](const auto& record) {
        return record->m_lAspInstId > 0 && platform::EqualNoCase(record->m_strNodeName, node) &&
               platform::EqualNoCase(record->m_strInstanceName, instanceName);
    });
}

class Insertion {
public:
    Insertion(CVRNIMapping& mapping, const InsertionSettings& settings, InsertionState& state,
              LONG aspInstId)
        : m(mapping), m_settings(settings), m_state(state), m_id(aspInstId) {}

    InsertionResult Run(const std::string& designation);

private:
    bool IsDrop() const { return m_settings.caller == InsertionCaller::drop; }
    bool IsDBCircuit() const { return m_kind == GLoadString(IDS_DBCI); }
    bool IsCircuit() const { return m_kind == "CI"; }

    void AskKind();
    bool ReadNames();
    bool ReadAspect();
    InsertionResult AlreadyInserted();
    bool CircuitSourceExists() const;
    bool ProgramText(const std::string& designation);
    bool BuildContext(std::int16_t& count, LONG& context);
    bool SetInstanceSymbol(std::int16_t count, LONG context);
    void NumberProgItem();
    std::string ChartName() const;
    bool TakeOutLeftover();
    bool Create(LONG context);
    InsertionResult SaveRecordAndUpdate();
    void TakeBackOut();

    std::string ToolFailureText(CircuitMessageId headId) const;
    int HostTitleBox(const std::string& text, UINT type) const { return m.SessionBox(text, type); }

    CVRNIMapping& m;
    const InsertionSettings& m_settings;
    InsertionState& m_state;
    const LONG m_id;

    std::string m_circuit;
    std::string m_description;
    std::string m_customerName;
    std::string m_kind;
    std::string m_base;  // the program item before numbering
    bool m_copy = false; // placed without name, neither recorded nor updated
    bool m_sequencedByDesignation = false;
    std::string m_designationName;
    std::string m_instanceName;
    std::string m_progItem;
    bool m_sequence = false;
};

InsertionResult Insertion::Run(const std::string& designation) {
    if (m_id == 0) {
        ++m_state.withoutCircuitAspect;
        return InsertionResult::skipped;
    }
    if (!ReadNames() || !ReadAspect()) {
        return InsertionResult::failed;
    }
    AskKind();
    if ((!IsDrop() || !m_settings.controlFlag) && !m.IsNotInserted(m_id)) {
        return AlreadyInserted();
    }
    if (IsDrop()) {
        m_copy = m_settings.controlFlag;
    } else if (!CircuitSourceExists() || !ProgramText(designation)) {
        return InsertionResult::failed;
    }
    AskKind();
    if (m_settings.absRefDesInstanceName &&
        !m.GetValueFromAbsRefDesign(IsCircuit() ? 3 : 2, m_id, "", m_designationName)) {
        return InsertionResult::failed;
    }
    std::int16_t count = 0;
    LONG context = 0;
    if (!BuildContext(count, context) || !SetInstanceSymbol(count, context)) {
        return InsertionResult::failed;
    }
    if (!IsDrop() && IsCircuit()) {
        ++m_state.ciCount;
    }
    NumberProgItem();
    if (!TakeOutLeftover() || !Create(context)) {
        return InsertionResult::failed;
    }
    return SaveRecordAndUpdate();
}

bool Insertion::ReadNames() {
    if (!m.FindNameByAspInstId(m_id, m_circuit)) {
        // A drop ends quietly: the drag was accepted for a circuit the map knew.
        if (!IsDrop()) {
            WriteLog(LOG_TEXT, "%s", GLoadString(IDM_TC_NAME_NOT_IN_MAP).c_str());
            GErrorMessage(IDM_INSTANCE_NAME_NOT_FOUND, MB_OK);
        }
        return false;
    }
    m.m_strCircuit = m_circuit;
    return true;
}

bool Insertion::ReadAspect() {
    std::string prefix;
    std::string relRefDes;
    LONG id = m_id;
    if (!m.m_Host.GetAspectInstanceData(&id, prefix, relRefDes, m_description)) {
        GErrorMessage(IDM_NO_ASPECT_DATA, MB_OK);
        return false;
    }
    std::string customerDescription;
    if (!m.m_Host.GetEOCustomerIdentity(m_id, prefix, relRefDes, m_customerName,
                                        customerDescription)) {
        GErrorMessage(IDM_NO_CUSTOMER_ID, MB_OK);
        return false;
    }
    return true;
}

// What the circuit becomes when placed: a circuit (CI) unless its file says otherwise.
void Insertion::AskKind() {
    m_kind = m.m_IQDL.QueryElementKind(m_circuit, "CI") ? m.m_IQDL.ElementKind() : "CI";
}

InsertionResult Insertion::AlreadyInserted() {
    if (!IsDrop() && IsCircuit()) {
        ++m_state.ciCount; // its program item is taken: the next circuit numbers on
    }
    MessageBoxA(nullptr,
                GFormatMessage(IDM_CIRCUIT_ALREADY_INSERTED, m_description.c_str(),
                               m_circuit.c_str(), m_customerName.c_str())
                    .c_str(),
                GLoadString(IDS_HOST_TITLE).c_str(), kPlainBox);
    return IsDrop() ? InsertionResult::failed : InsertionResult::skipped;
}

bool Insertion::CircuitSourceExists() const {
    const std::string source =
        QdlCircuitFiles(m_settings.root, m_settings.project, m_circuit).sourceFile;
    if (platform::FileExists(source)) {
        return true;
    }
    HostTitleBox("cis file " + source + " does not exist.", kPlainBox);
    return false;
}

// The program item and the copy and sequence marks from the circuit's designation:
// PC12 is placed at PC12; PC12C at PC12 as a copy; PC12S and PC12S2 at PC12 in
// sequence.
bool Insertion::ProgramText(const std::string& designation) {
    std::string value;
    if (!GetCircuitNewSymbValue(designation, value)) {
        TraceMessage(("in GetCircuitNewSymbValue :error in Signal Symbol Value \n for SymbValue: " +
                      designation + "\n and newSymbName: " + value)
                         .c_str());
        return false;
    }
    const char last = value.empty() ? '\0' : value.back();
    const char second = value.size() < 2 ? '\0' : value[value.size() - 2];
    if (last == 'C' || last == 'S' || last == 'L') {
        m_base = value.substr(0, value.size() - 1);
    } else if (second == 'S' || second == 'L') {
        m_base = value.substr(0, value.size() - 2);
    } else {
        m_base = value;
    }
    m_copy = last == 'C';
    m_sequencedByDesignation = last == 'S' || second == 'S';
    return true;
}

std::string Insertion::ToolFailureText(CircuitMessageId headId) const {
    const LONG code = m.m_IQDL.ErrorCode();
    const std::string reason = m.m_IQDL.ErrorReason();
    std::string text =
        GFormatMessage(headId, m_description.c_str(), m_circuit.c_str(), m_customerName.c_str());
    if (code != QdlAutomation::kNoError) {
        text += GFormatMessage(IDM_QDL_CODE, static_cast<int>(code));
    }
    if (!reason.empty()) {
        text += GFormatMessage(IDM_QDL_REASON, reason.c_str());
    } else if (headId == IDM_CIRCUIT_CONTEXT_NOT_BUILT) {
        text += GLoadString(IDM_CIRCUIT_FILE_HINT);
    }
    return text;
}

bool Insertion::BuildContext(std::int16_t& count, LONG& context) {
    if (m.m_IQDL.BuildSymbolContext(m_circuit, m_kind, count, context)) {
        return true;
    }
    std::string text = ToolFailureText(IDM_CIRCUIT_CONTEXT_NOT_BUILT);
    if (const std::string listFile = m.m_IQDL.ListFile(); !listFile.empty()) {
        text += GFormatMessage(IDM_QDL_LIST_FILE, listFile.c_str());
    }
    HostTitleBox(text, kPlainBox);
    return false;
}

// The instance symbol takes the instance's name: the customer name (or, with the
// option, the object's designation) and the aspect's description; a copy stays
// unnamed.
bool Insertion::SetInstanceSymbol(std::int16_t count, LONG context) {
    std::string symbolName;
    bool found = false;
    for (std::int16_t more = count > 0 ? 1 : 0; more != 0 && !found;) {
        if (!m.m_IQDL.GetNextSymbolInformation(context, more)) {
            GErrorMessage(IDM_SYMBOL_INFO_UNREADABLE, MB_OK);
            return false;
        }
        symbolName = m.m_IQDL.GetSymbName();
        found = platform::EqualNoCase(symbolName, GLoadString(IDS_FINSTANCE));
    }
    std::string symbolValue = " ";
    if (!m_copy) {
        const std::string& front = m_settings.absRefDesInstanceName && !IsNoName(m_designationName)
                                       ? m_designationName
                                       : m_customerName;
        m_instanceName =
            WithoutEnclosingParentheses(front) + "_" + WithoutEnclosingParentheses(m_description);
        symbolValue = IsDBCircuit() ? m_instanceName : "(" + m_instanceName + ")";
    }
    if (!found) {
        if (m_copy) {
            return true;
        }
        HostTitleBox(GFormatMessage(IDM_NO_FINSTANCE_SYMBOL, m_description.c_str(),
                                    m_circuit.c_str(), m_customerName.c_str()),
                     kPlainBox);
        return false;
    }
    if (!m.m_IQDL.SetOneSymbolValue(context, symbolName, symbolValue)) {
        GErrorMessage(IDM_FINSTANCE_NOT_SET, MB_OK);
        return false;
    }
    return true;
}

void Insertion::NumberProgItem() {
    if (IsDrop()) {
        const int before = m_state.dropCount++;
        if (before == 0) {
            m_progItem = m_settings.dropProgItem;
            m_sequence = m_settings.shiftFlag;
        } else if (!m_settings.shiftFlag) {
            m_progItem = m_settings.dropProgItem + "." + std::to_string(before);
            m_sequence = true;
        } else {
            m_progItem = NextProgItem(m_state.lastProgItem.empty() ? m_settings.dropProgItem
                                                                   : m_state.lastProgItem);
            m_sequence = true;
        }
    } else if (m_sequencedByDesignation) {
        m_progItem = m_base;
        m_sequence = true;
    } else if (m_state.ciCount > 1) {
        m_progItem = m_base + "." + std::to_string(m_state.ciCount - 1);
        m_sequence = true;
    } else {
        m_progItem = m_base;
        m_sequence = false;
    }
    if (IsDBCircuit()) {
        m_progItem = "0"; // DB circuits stand in no program
        m_sequence = false;
    } else if (IsDrop()) {
        m_state.lastProgItem = m_progItem;
    }
}

// The name the instance symbol gives the instance in the chart.
std::string Insertion::ChartName() const {
    return IsDBCircuit() ? m_instanceName : "(" + m_instanceName + ")";
}

// An instance of this name that no mapping record knows is the leftover of a run that
// ended between saving the chart and recording it: it goes, so that the chart never
// keeps an instance the map does not know, and so that it does not block its name.
// One that a record names belongs to another circuit and stays; the tool then refuses
// the new one in its own words.
bool Insertion::TakeOutLeftover() {
    LONG element = 0;
    std::int16_t symbolCount = 0;
    if (m_copy || !m.m_IQDL.FindInstance(ChartName(), 0, element, symbolCount)) {
        return true;
    }
    // The map as it is now: another client may have recorded the instance since this
    // run read it.
    if (!m.ReadAgainMapFile(TRUE)) {
        return false;
    }
    if (PlacementRecorded(m.m_MapList, m_settings.node, m_instanceName) ||
        !m.m_IQDL.DeleteInstance(element)) {
        return true;
    }
    WriteLog(LOG_TEXT, "\n%s        -OK, Unrecorded Instance Taken Out of the Chart\n",
             ChartName().c_str());
    return true;
}

bool Insertion::Create(LONG context) {
    QdlAutomation::ElementValues values;
    values.text2 = m_kind;
    values.text6 = m_progItem;
    values.flag1 = m_sequence;
    values.flag2 = true;
    if (m.m_IQDL.CreateElement(context, values)) {
        return true;
    }
    std::string text = ToolFailureText(IDM_CIRCUIT_NOT_INSERTED);
    const std::string listFile = m.m_IQDL.ListFile();
    if (listFile.empty()) {
        HostTitleBox(text, kPlainBox);
        return false;
    }
    text += GFormatMessage(IDM_QDL_LIST_FILE, listFile.c_str());
    // The list file's path comes from the tool: one that leads out of the project
    // is named, never opened.
    if (!PathInsideFolder(listFile, m_settings.root + "\\" + m_settings.project)) {
        HostTitleBox(text, kPlainBox);
        return false;
    }
    if (HostTitleBox(text + GLoadString(IDM_LIST_FILE_QUESTION), kListFileQuestion) == IDYES) {
        m.ShowInEditor(listFile);
    } else {
        HostTitleBox(text, kPlainBox);
    }
    return false;
}

// The map's lock is taken before the chart is saved and released once the usage is
// recorded: a map another client keeps leaves the chart unsaved (the tool forgets the
// instance when the run ends its connection), and a record that cannot be written
// takes the saved instance out again. Whatever stops the insertion, the chart on disk
// holds no instance the map does not know.
InsertionResult Insertion::SaveRecordAndUpdate() {
    if (m_copy && !IsDrop()) {
        return InsertionResult::inserted; // left to the tool, as a copy
    }
    if (m_copy) {
        if (!m.m_IQDL.SaveODB()) {
            GErrorMessage(IDM_ODB_NOT_SAVED, MB_OK);
            return InsertionResult::failed;
        }
        return InsertionResult::inserted;
    }
    const auto lockEscape = IsDrop() ? IDM_CHART_LOCK_ESCAPE : IDM_LOCATE_LOCK_ESCAPE;
    if (!m.ReadAgainMapFile(FALSE)) {
        GWarningMessage(lockEscape, MB_OK);
        return InsertionResult::failed;
    }
    if (!m.m_IQDL.SaveODB()) {
        m.ReleaseHeldMapLock();
        GErrorMessage(IDM_ODB_NOT_SAVED, MB_OK);
        return InsertionResult::failed;
    }
    const BOOL recorded = m.UpdateMapRecord(m_id, m_settings.node, m_progItem, m_instanceName, 5);
    m.ReleaseHeldMapLock();
    if (!recorded) {
        TakeBackOut();
        GWarningMessage(lockEscape, MB_OK);
        return InsertionResult::failed;
    }
    if (!m.m_Host.UpdateAspectStatus(m_id, GLoadString(IDS_INSERTED))) {
        return InsertionResult::failed;
    }
    m.m_nProblems = 0;
    ReadLogSwitch();
    m.m_bBatchMode = IsBatchMode();
    m.m_nLogOpened = OpenLogFile();
    if (!m.UpdateParOneNFC(
            m_settings.project, m_settings.root, m_id, GLoadString(IDS_NODE_FUNCTION_CHART_VIEW),
            m_settings.node, m_progItem, m_instanceName, m_instanceName,
            GLoadString(IDS_CIRCUIT_ASPECT), CallerKind::inCallersConnection,
            m_settings.updateDependentSymbols, m_settings.updateConnections,
            IsDrop() ? m_customerName : m_settings.eoName, CallerKind::keepsConnection)) {
        return InsertionResult::failed;
    }
    m_state.problems += std::max(m.m_nProblems, 0);
    return InsertionResult::inserted;
}

// The saved instance whose usage could not be recorded leaves the chart again.
void Insertion::TakeBackOut() {
    LONG element = 0;
    std::int16_t symbolCount = 0;
    if (m.m_IQDL.FindInstance(ChartName(), PCProgramNumber(m_progItem), element, symbolCount) &&
        m.m_IQDL.DeleteInstance(element)) {
        m.m_IQDL.SaveODB();
    }
}

} // namespace

InsertionResult InsertCircuit(CVRNIMapping& mapping, const InsertionSettings& settings,
                              InsertionState& state, LONG aspInstId,
                              const std::string& designation) {
    return Insertion(mapping, settings, state, aspInstId).Run(designation);
}
