// HostCommands.cpp - `orvani host`: building and inspecting the host data of the
// suite's project.
#include "HostCommands.h"

#include <CLI/CLI.hpp>

void AddHostCommands(CLI::App& app, CommandContext& context) {
    HostCommandGroups groups;
    groups.host = app.add_subcommand("host", "build and inspect the host data of the suite's "
                                             "project");
    groups.host->require_subcommand(1);
    groups.object = groups.host->add_subcommand("object", "an engineering object");
    groups.object->require_subcommand(1);
    groups.aspect = groups.host->add_subcommand("aspect", "an aspect");
    groups.aspect->require_subcommand(1);
    AddHostEditCommands(groups, context);
    AddHostListCommands(groups, context);
}
