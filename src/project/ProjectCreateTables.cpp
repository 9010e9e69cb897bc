// ProjectCreateTables.cpp - the aspect types and the command/view registrations.
#include "project/ProjectCreateTables.h"

#include <initializer_list>

namespace projectcreate {

const std::array<AspectTypeEntry, kAspectTypeCount> kAspectTypes{{
    {1008, 1009, 0, 2106, "AspTypeId for Proj.TMX Def. is "},
    {1010, 1011, 1, 2107, "AspTypeId for Node Contr.Software is "},
    {1012, 1013, 2, 2032, "AspTypeId for Circuit is "},
    {1014, 1015, 3, 2108, "AspTypeId for Type Circuit is "},
    {1016, 1017, 3, 2110, "AspTypeId for DBELEMENT is "},
    {1018, 1019, 2, 2109, "AspTypeId for DBS is "},
}};

const std::array<AspectTypeIndex, kAspectTypeCount> kNewMapRecordOrder{
    kProjectTmxDefaults, kNodeControlSoftware, kCircuit, kTypeCircuit, kDBSection, kDBElement};

namespace {

// Commands.
constexpr NamedEntry kOpen{2028, 2065};
constexpr NamedEntry kPrint{2074, 2075};
constexpr NamedEntry kAttach{2081, 2082};
constexpr NamedEntry kUpdateParameter{2085, 2086};
constexpr NamedEntry kConvert{2087, 2088};
constexpr NamedEntry kExtract{2089, 2090};
constexpr NamedEntry kSplit{2091, 2092};
constexpr NamedEntry kSetOptions{2093, 2094};
constexpr NamedEntry kGenerateDB{2095, 2096};
constexpr NamedEntry kLocateCircuit{57355, 57356};
constexpr NamedEntry kConcatenate{2097, 2098};
constexpr NamedEntry kInitialize{2099, 2100};
constexpr NamedEntry kLockUnlock{2101, 2102};
constexpr NamedEntry kUpdateQdlData{57361, 57362};

// Views.
constexpr NamedEntry kSummaryForm{2020, 2066};
constexpr NamedEntry kNotesText{2023, 2067};
constexpr NamedEntry kCircuitUsageList{2117, 2118};
constexpr NamedEntry kHelp{57347, 57348};
constexpr NamedEntry kNodeFunctionChart{2022, 2068};
constexpr NamedEntry kSourceText{2021, 2069};
constexpr NamedEntry kOnline{2025, 2071};
constexpr NamedEntry kCommunicationConfiguration{2026, 2073};
constexpr NamedEntry kFunctionChart{2027, 2072};
constexpr NamedEntry kNodeList{2007, 2076};
constexpr NamedEntry kCircuitList{2008, 2077};
constexpr NamedEntry kTypeCircuitList{2009, 2078};
constexpr NamedEntry kDocuments{2010, 2080};
constexpr NamedEntry kDefaults{57349, 57350};

std::vector<CommandViewEntry> BuildRegistrations() {
    std::vector<CommandViewEntry> all;
    // Every command, then every aspect type, then every view: one registration each.
    const auto add = [&all](std::initializer_list<NamedEntry> commands,
                            std::initializer_list<AspectTypeIndex> types,
                            std::initializer_list<NamedEntry> views) {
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
    add({kOpen}, {TC, DBE, DBS}, {kSummaryForm, kFunctionChart, kSourceText, kHelp});
    add({kPrint}, {PD}, {kNodeList, kCircuitList, kTypeCircuitList, kHelp});
    add({kPrint}, {NCS, CI, TC, DBE, DBS}, {kDocuments, kHelp});
    add({kAttach}, {PD}, {kDefaults, kHelp});
    add({kAttach}, {NCS}, {kNodeFunctionChart, kHelp});
    add({kUpdateParameter}, {NCS}, {kNodeFunctionChart, kHelp});
    add({kAttach}, {CI, TC, DBE, DBS}, {kFunctionChart, kHelp});
    add({kConvert, kExtract, kSplit}, {NCS}, {kNodeFunctionChart, kHelp});
    add({kSetOptions}, {PD}, {kDefaults, kHelp});
    add({kUpdateParameter}, {PD}, {kFunctionChart, kHelp});
    add({kUpdateParameter}, {CI, DBS}, {kFunctionChart, kNodeFunctionChart, kHelp});
    add({kUpdateParameter}, {DBE}, {kNodeFunctionChart, kHelp});
    add({kGenerateDB}, {DBS}, {kFunctionChart, kNodeFunctionChart, kHelp});
    add({kGenerateDB}, {DBE}, {kNodeFunctionChart, kHelp});
    add({kLocateCircuit}, {NCS, CI}, {kNodeFunctionChart, kHelp});
    add({kConcatenate}, {NCS}, {kSourceText, kHelp});
    add({kInitialize}, {NCS, CI, DBE, DBS}, {kNodeFunctionChart, kHelp});
    add({kLockUnlock}, {NCS, CI, TC, DBE, DBS}, {kSummaryForm, kHelp});
    add({kUpdateQdlData}, {PD}, {kSummaryForm, kHelp});
    return all;
}

} // namespace

const std::vector<CommandViewEntry>& CommandViewRegistrations() {
    static const std::vector<CommandViewEntry> registrations = BuildRegistrations();
    return registrations;
}

} // namespace projectcreate
