// MapCommands.cpp - `orvani map show`: the mapping records of the current project,
// read from its mapping file the way the library reads it.
#include "Commands.h"

#include "HostProject.h"
#include "Listing.h"
#include "ProjectMap.h"
#include "Suite.h"
#include "common/ProjectFiles.h"
#include "mapping/ArchiveString.h"
#include "platform/Codepage.h"
#include "platform/Environment.h"
#include "platform/File.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace {

// The version record and the aspect types' records (instance id 0) are the
// library's own; a person looks for the objects.
bool IsInternalRecord(const CMapParam& record) {
    return record.m_lAspInstId == 0 || record.m_lAspTypeId == CMapParam::kVersionTypeId;
}

struct MapOptions {
    bool all = false;
    ListingFormat format = ListingFormat::automatic;
};

// The suite gives the settings, SessionProject the project's name in the host's spelling, and both
// lead to the mapping file. All records are read before anything is printed, so a failure leaves
// standard output empty.
int ShowMap(const CommandContext& context, const MapOptions& options) {
    const Suite suite(Suite::Locate(context.suiteOption));
    const std::string project = SessionProject(suite, context.projectOption);
    const CMapList records = ReadProjectMap(suite.Settings(), project);
    if (options.format == ListingFormat::json) {
        // Made an array explicitly, because a default JSON value is null and would be printed as
        // null, not [], when no record passes the filter.
        nlohmann::json list = nlohmann::json::array();
        for (const auto& record : records) {
            if (options.all || !IsInternalRecord(*record)) {
                // The record's strings are in code page 1252 and JSON needs UTF-8, so each is
                // converted. The ids stay numbers here, while the table below turns them into
                // text.
                list.push_back(
                    {{"aspTypeId", record->m_lAspTypeId},
                     {"typeNo", record->m_lAspTypeNo},
                     {"aspInstId", record->m_lAspInstId},
                     {"name", platform::Cp1252ToUtf8(record->m_strName)},
                     {"nodeName", platform::Cp1252ToUtf8(record->m_strNodeName)},
                     {"pcProgItem", platform::Cp1252ToUtf8(record->m_strPCProgItem)},
                     {"instanceName", platform::Cp1252ToUtf8(record->m_strInstanceName)}});
            }
        }
        PrintJson({{"project", project}, {"records", list}});
        return kTrue;
    }
    Table table{{"ASPTYPEID", "TYPENO", "ASPINSTID", "NAME", "NODE", "PCPROGITEM", "INSTANCE"}, {}};
    for (const auto& record : records) {
        if (options.all || !IsInternalRecord(*record)) {
            // The cells must keep the order of the header above, since a table ties them together
            // by position alone.
            table.rows.push_back(
                {std::to_string(record->m_lAspTypeId), std::to_string(record->m_lAspTypeNo),
                 std::to_string(record->m_lAspInstId), platform::Cp1252ToUtf8(record->m_strName),
                 platform::Cp1252ToUtf8(record->m_strNodeName),
                 platform::Cp1252ToUtf8(record->m_strPCProgItem),
                 platform::Cp1252ToUtf8(record->m_strInstanceName)});
        }
    }
    PrintTable(table, options.format);
    return kTrue;
}

} // namespace

// Both a missing file and one that cannot be read as a map end in an EnvironmentError with the
// path, so a caller gets either the whole list or an exception.
CMapList ReadProjectMap(const SuiteSettings& settings, const std::string& project) {
    const std::string path = ProjectFilePath(settings.projectRoot, project, ProjectFile::map);
    if (!platform::FileExists(path)) {
        throw EnvironmentError("project " + project + " has no mapping file (" + path + ")");
    }
    CMapList records;
    try {
        CArchive archive(path, platform::ReadWholeFile(path));
        SerializeMapList(archive, records);
        // Asks for the end of the data after the list, inside the try block so that a CException
        // from it is reported like one from the list itself.
        archive.ExpectEnd();
    } catch (const CException& e) {
        // The class name is kept in the message because it is what tells one kind of CException
        // from another here.
        throw EnvironmentError(path + " is not a mapping file (" + e.ClassName() + ")");
    }
    return records;
}

void AddMapCommands(CLI::App& app, CommandContext& context) {
    auto* map = app.add_subcommand("map", "the mapping file of the current project");
    // `orvani map` alone is an error of the command line: one subcommand has to follow.
    map->require_subcommand(1);
    // The parser writes into these options after this function has returned. The copy of the
    // pointer in the callback below keeps them alive until then.
    auto options = std::make_shared<MapOptions>();
    auto* show = WithExample(
        map->add_subcommand("show", "list the mapping records of the project's objects, in "
                                    "file order"),
        "orvani map show\norvani map show | grep MIXER\norvani map show --all --json",
        "Each record: the host's aspect type id, Varnel's type number (0 project, 1 node, 2 "
        "circuit or DB section, 3 type circuit or DB element), the aspect instance id, the "
        "Varnel name, and where a circuit is placed: node, PC program item, instance name (0 "
        "where none). --all adds the library's own records: the version record and one per "
        "aspect type (instance id 0). JSON: {\"project\", \"records\": [{\"aspTypeId\", "
        "\"typeNo\", \"aspInstId\", \"name\", \"nodeName\", \"pcProgItem\", "
        "\"instanceName\"}]}.");
    show->add_flag("--all", options->all,
                   "also the library's own records: the version record and the aspect types'");
    AddListingOptions(*show, options->format);
    // The command's result goes out through the context, which is captured by reference and so
    // must outlive the parsing. Exceptions of ShowMap pass through to whoever runs the parser.
    show->callback([&context, options] { context.exitCode = ShowMap(context, *options); });
}
