// MapCommands.cpp - `orvani map show`: the mapping records of the session's project,
// read from its mapping file the way the library reads it.
#include "Commands.h"

#include "HostCaller.h"
#include "ProjectMap.h"
#include "Suite.h"
#include "mapping/ArchiveString.h"
#include "platform/Codepage.h"
#include "platform/Environment.h"
#include "platform/File.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

int ShowMap(const CommandContext& context) {
    const Suite suite(Suite::Locate(context.suiteOption));
    const std::string project = suite.SessionProject(context.projectOption);
    if (project.empty()) {
        throw UsageError(
            "the suite has no project yet: make one with `orvani project create NAME`");
    }
    for (const auto& record : ReadProjectMap(suite.Settings(), project)) {
        std::cout << record->m_lAspTypeId << '\t' << record->m_lAspTypeNo << '\t'
                  << record->m_lAspInstId;
        for (const std::string* text : {&record->m_strName, &record->m_strNodeName,
                                        &record->m_strPCProgItem, &record->m_strInstanceName}) {
            std::cout << '\t' << platform::Cp1252ToUtf8(*text);
        }
        std::cout << '\n';
    }
    return 0;
}

} // namespace

CMapList ReadProjectMap(const SuiteSettings& settings, const std::string& project) {
    const std::string path = settings.projectRoot + platform::kPathSeparator + project + platform::kPathSeparator + project + ".map";
    if (!platform::FileExists(path)) {
        throw UsageError("project " + project + " has no mapping file (" + path + ")");
    }
    CMapList records;
    try {
        CArchive archive(path, platform::ReadWholeFile(path));
        SerializeMapList(archive, records);
        archive.ExpectEnd();
    } catch (const CException& e) {
        throw std::runtime_error(path + " is not a mapping file (" + e.ClassName() + ")");
    }
    return records;
}

void AddMapCommands(CLI::App& app, CommandContext& context) {
    auto* map = app.add_subcommand("map", "the mapping file of the session's project");
    map->require_subcommand(1);
    auto* show = map->add_subcommand(
        "show", "print the mapping records in file order: type id, type number, instance id, "
                "name, node, program item, instance name (separated by tabs)");
    show->callback([&context] { context.exitCode = ShowMap(context); });
}
