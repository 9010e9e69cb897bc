// ProjectCreateTables.cpp - the aspect types and the command/view registrations.
#include "project/ProjectCreateTables.h"

#include "common/ResourceIds.h"

#include <initializer_list>

namespace projectcreate {

// Spells out the aspect types and expands a compact list of command, type and view groups into the
// flat sequence of registrations. The rows of this table have to stay in the order of
// AspectTypeIndex, because the ids from the host are stored and looked up by the same index. A
// row's typeNo does not identify it: circuit and DB section share 2, type circuit and DB element
// share 3. CommandViewRegistrations builds the sequence on its first call and returns the same
// vector afterwards.
const std::array<AspectTypeEntry, kAspectTypeCount> kAspectTypes{{
    {IDS_DEFAULTS_TYPE_NAME, IDS_DEFAULTS_TYPE_DESCRIPTION, 0, IDS_DEFAULTS_ASPECT,
     "AspTypeId for Proj.TMX Def. is "},
    {IDS_NODE_TYPE_NAME, IDS_NODE_TYPE_DESCRIPTION, 1, IDS_NODE_ASPECT,
     "AspTypeId for Node Contr.Software is "},
    {IDS_CIRCUIT_TYPE_NAME, IDS_CIRCUIT_TYPE_DESCRIPTION, 2, IDS_CIRCUIT_ASPECT,
     "AspTypeId for Circuit is "},
    {IDS_TYPE_CIRCUIT_TYPE_NAME, IDS_TYPE_CIRCUIT_TYPE_DESCRIPTION, 3, IDS_TYPE_CIRCUIT_ASPECT,
     "AspTypeId for Type Circuit is "},
    {IDS_DBELEMENT_TYPE_NAME, IDS_DBELEMENT_TYPE_DESCRIPTION, 3, IDS_DBELEMENT_ASPECT,
     "AspTypeId for DBELEMENT is "},
    {IDS_DBSECTION_TYPE_NAME, IDS_DBSECTION_TYPE_DESCRIPTION, 2, IDS_DBSECTION_ASPECT,
     "AspTypeId for DBS is "},
}};

// Each index has to stand here exactly once: CreateProjectMap writes one record per entry, so a
// missing type would get no record and a repeated one would get two.
const std::array<AspectTypeIndex, kAspectTypeCount> kNewMapRecordOrder{
    kProjectTmxDefaults, kNodeControlSoftware, kCircuit, kTypeCircuit, kDBSection, kDBElement};

namespace {

// Commands.
constexpr NamedEntry kOpen{IDS_OPEN_COMMAND, IDS_OPEN_TEXT};
constexpr NamedEntry kPrint{IDS_PRINT_COMMAND, IDS_PRINT_TEXT};
constexpr NamedEntry kAttach{IDS_ATTACH_COMMAND, IDS_ATTACH_TEXT};
constexpr NamedEntry kUpdateParameter{IDS_UPDATE_PARAMETER_COMMAND, IDS_UPDATE_PARAMETER_TEXT};
constexpr NamedEntry kConvert{IDS_CONVERT_COMMAND, IDS_CONVERT_TEXT};
constexpr NamedEntry kExtract{IDS_EXTRACT_COMMAND, IDS_EXTRACT_TEXT};
constexpr NamedEntry kSplit{IDS_SPLIT_COMMAND, IDS_SPLIT_TEXT};
constexpr NamedEntry kSetOptions{IDS_SET_OPTIONS_COMMAND, IDS_SET_OPTIONS_TEXT};
constexpr NamedEntry kGenerateDB{IDS_GENERATE_DB_COMMAND, IDS_GENERATE_DB_TEXT};
constexpr NamedEntry kLocateCircuit{IDS_LOCATE_CIRCUIT_COMMAND, IDS_LOCATE_CIRCUIT_TEXT};
constexpr NamedEntry kConcatenate{IDS_CONCATENATE_COMMAND, IDS_CONCATENATE_TEXT};
constexpr NamedEntry kInitialize{IDS_INITIALIZE_COMMAND, IDS_INITIALIZE_TEXT};
constexpr NamedEntry kLockUnlock{IDS_LOCK_UNLOCK_COMMAND, IDS_LOCK_UNLOCK_TEXT};
constexpr NamedEntry kUpdateQdlData{IDS_UPDATE_QDL_DATA_COMMAND, IDS_UPDATE_QDL_DATA_TEXT};

// Views.
constexpr NamedEntry kSummaryForm{IDS_SUMMARY_FORM_VIEW, IDS_SUMMARY_FORM_TEXT};
constexpr NamedEntry kNotesText{IDS_NOTES_TEXT_VIEW, IDS_NOTES_TEXT_TEXT};
constexpr NamedEntry kCircuitUsageList{IDS_CIRCUIT_USAGE_LIST_VIEW, IDS_CIRCUIT_USAGE_LIST_TEXT};
// Closes the view list of every group below, so it is the last view registered for each command of
// a type.
constexpr NamedEntry kHelp{IDS_HELP_VIEW, IDS_HELP_TEXT};
constexpr NamedEntry kNodeFunctionChart{IDS_NODE_FUNCTION_CHART_VIEW, IDS_NODE_FUNCTION_CHART_TEXT};
constexpr NamedEntry kSourceText{IDS_SOURCE_TEXT_VIEW, IDS_SOURCE_TEXT_TEXT};
constexpr NamedEntry kOnline{IDS_ONLINE_VIEW, IDS_ONLINE_TEXT};
constexpr NamedEntry kCommunicationConfiguration{IDS_COMMUNICATION_CONFIGURATION_VIEW,
                                                 IDS_COMMUNICATION_CONFIGURATION_TEXT};
constexpr NamedEntry kFunctionChart{IDS_FUNCTION_CHART_VIEW, IDS_FUNCTION_CHART_TEXT};
constexpr NamedEntry kNodeList{IDS_NODE_LIST_VIEW, IDS_NODE_LIST_TEXT};
constexpr NamedEntry kCircuitList{IDS_CIRCUIT_LIST_VIEW, IDS_CIRCUIT_LIST_TEXT};
constexpr NamedEntry kTypeCircuitList{IDS_TYPE_CIRCUIT_LIST_VIEW, IDS_TYPE_CIRCUIT_LIST_TEXT};
constexpr NamedEntry kDocuments{IDS_DOCUMENTS_VIEW, IDS_DOCUMENTS_TEXT};
constexpr NamedEntry kDefaults{IDS_DEFAULTS_VIEW, IDS_DEFAULTS_TEXT};

// The order of the add calls is the order in which the host is told the pairs, so moving a group
// changes the registration sequence.
std::vector<CommandViewEntry> BuildRegistrations() {
    std::vector<CommandViewEntry> all;
    // Every command, then every aspect type, then every view: one registration each.
    const auto add = [&all](std::initializer_list<NamedEntry> commands,
                            std::initializer_list<AspectTypeIndex> types,
                            std::initializer_list<NamedEntry> views) {
        // The views vary fastest and the commands slowest. Convert, extract and split on one type
        // with two views give 3 x 1 x 2 = 6 entries: convert with the chart, convert with help,
        // then extract with the chart, and so on.
        for (const NamedEntry& command : commands) {
            for (AspectTypeIndex type : types) {
                for (const NamedEntry& view : views) {
                    all.push_back({type, command, view});
                }
            }
        }
    };
    const auto PD = kProjectTmxDefaults;
    const auto NCS = kNodeControlSoftware;
    const auto CI = kCircuit;
    const auto TC = kTypeCircuit;
    const auto DBE = kDBElement;
    const auto DBS = kDBSection;

    add({kOpen}, {PD}, {kSummaryForm, kNotesText, kCircuitUsageList, kHelp});
    add({kOpen}, {NCS},
        {kSummaryForm, kNodeFunctionChart, kSourceText, kOnline, kCommunicationConfiguration,
         kHelp});
    add({kOpen}, {CI}, {kSummaryForm, kFunctionChart, kSourceText, kNodeFunctionChart, kHelp});
    // One command on three types with four views makes 12 entries; all four of kTypeCircuit come
    // before the first of kDBElement.
    add({kOpen}, {TC, DBE, DBS}, {kSummaryForm, kFunctionChart, kSourceText, kHelp});
    add({kPrint}, {PD}, {kNodeList, kCircuitList, kTypeCircuitList, kHelp});
    add({kPrint}, {NCS, CI, TC, DBE, DBS}, {kDocuments, kHelp});
    add({kAttach}, {PD}, {kDefaults, kHelp});
    add({kAttach}, {NCS}, {kNodeFunctionChart, kHelp});
    // Stands between two kAttach groups, so joining those into one would change the order the host
    // sees.
    add({kUpdateParameter}, {NCS}, {kNodeFunctionChart, kHelp});
    add({kAttach}, {CI, TC, DBE, DBS}, {kFunctionChart, kHelp});
    add({kConvert, kExtract, kSplit}, {NCS}, {kNodeFunctionChart, kHelp});
    add({kSetOptions}, {PD}, {kDefaults, kHelp});
    add({kUpdateParameter}, {PD}, {kFunctionChart, kHelp});
    add({kUpdateParameter}, {CI, DBS}, {kFunctionChart, kNodeFunctionChart, kHelp});
    // With this group kUpdateParameter covers five of the six types; kTypeCircuit has no
    // registration for it.
    add({kUpdateParameter}, {DBE}, {kNodeFunctionChart, kHelp});
    add({kGenerateDB}, {DBS}, {kFunctionChart, kNodeFunctionChart, kHelp});
    add({kGenerateDB}, {DBE}, {kNodeFunctionChart, kHelp});
    add({kLocateCircuit}, {NCS, CI}, {kNodeFunctionChart, kHelp});
    add({kConcatenate}, {NCS}, {kSourceText, kHelp});
    add({kInitialize}, {NCS, CI, DBE, DBS}, {kNodeFunctionChart, kHelp});
    // kProjectTmxDefaults is the one type left out here.
    add({kLockUnlock}, {NCS, CI, TC, DBE, DBS}, {kSummaryForm, kHelp});
    add({kUpdateQdlData}, {PD}, {kSummaryForm, kHelp});
    // The groups add up to 104 entries, a number to check against after a change to the table.
    return all;
}

} // namespace

// The static local is initialized once, even if several threads make the first call together. The
// reference stays valid until the program ends, so callers can iterate over it without a copy.
const std::vector<CommandViewEntry>& CommandViewRegistrations() {
    static const std::vector<CommandViewEntry> registrations = BuildRegistrations();
    return registrations;
}

} // namespace projectcreate
