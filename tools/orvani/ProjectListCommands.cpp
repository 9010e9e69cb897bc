// ProjectListCommands.cpp - the suite's projects and the current one, as kubectl shows
// contexts: `orvani project list` marks the current project, `orvani project use NAME`
// makes NAME current.
#include "Commands.h"

#include "HostProject.h"
#include "Listing.h"
#include "Suite.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace {

// Lists the projects of the host database with a mark on the current one, or makes another project
// current. Both commands first resolve the suite folder from the option or the environment, then
// load its settings. The current project lives in those settings, not in the database: the use
// command rewrites them through the Suite, and the next listing reads them back. Each callback
// leaves its function's return value in the shared context's exitCode.
int ListProjects(const CommandContext& context, ListingFormat format) {
    const Suite suite(Suite::Locate(context.suiteOption));
    const auto db = tarnway::HostDatabase::Open(suite.Settings().hostDatabase);
    // The marks below compare with ==, so a project counts as current only when its name equals
    // this result character for character.
    const std::string current = FindProject(db, suite.Settings().project);
    if (format == ListingFormat::json) {
        nlohmann::json projects = nlohmann::json::array();
        for (const auto& project : db.Projects()) {
            projects.push_back({{"name", project.name},
                                {"current", project.name == current},
                                {"folder", suite.Settings().ProjectPath(project.name)}});
        }
        // An empty name is written as JSON null, so a reader can tell "no current project" from a
        // name.
        PrintJson({{"suite", suite.Folder()},
                   {"current", current.empty() ? nlohmann::json() : nlohmann::json(current)},
                   {"projects", projects}});
        return kTrue;
    }
    Table table{{"CURRENT", "NAME", "FOLDER"}, {}};
    for (const auto& project : db.Projects()) {
        table.rows.push_back({project.name == current ? "*" : "", project.name,
                              suite.Settings().ProjectPath(project.name)});
    }
    PrintTable(table, format);
    return kTrue;
}

int UseProject(const CommandContext& context, const std::string& name) {
    Suite suite(Suite::Locate(context.suiteOption));
    // Resolved before anything is stored: an exception here leaves the settings as they were. The
    // resolved name, not the typed one, is saved and printed.
    const std::string project = SessionProject(suite, name);
    suite.SetSessionProject(project);
    std::cout << "current project: " << project << " in " << suite.Folder() << "\n";
    return kTrue;
}

} // namespace

void AddProjectListCommands(CLI::App& project, CommandContext& context) {
    // The callback runs while the command line is parsed, after this function has returned, so the
    // option's storage is shared with the lambda; a plain local would dangle. The context is
    // captured by reference and must outlive the parse.
    auto format = std::make_shared<ListingFormat>(ListingFormat::automatic);
    auto* list = WithExample(
        project.add_subcommand("list", "list the suite's projects; * marks the current one"),
        "orvani project list\norvani project list --json",
        "The current project is the one every command works on without --project: the one "
        "made or chosen last. JSON: {\"suite\", \"current\" (null when none), \"projects\": "
        "[{\"name\", \"current\", \"folder\"}]}.");
    AddListingOptions(*list, *format);
    list->callback([&context, format] { context.exitCode = ListProjects(context, *format); });

    auto name = std::make_shared<std::string>();
    auto* use = WithExample(
        project.add_subcommand("use", "make NAME the current project of the suite"),
        "orvani project use PLANT2",
        "Names are matched as the host matches them, without regard to case; an unknown name "
        "is refused with the list of the suite's projects.");
    use->add_option("NAME", *name, "a project of the suite")->required();
    use->callback([&context, name] { context.exitCode = UseProject(context, *name); });
}
