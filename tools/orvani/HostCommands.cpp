// HostCommands.cpp - `orvani host`: building and inspecting the host data of the
// suite's project.
#include "HostCommands.h"

#include <CLI/CLI.hpp>

// The groups are made first because both functions at the end hang their commands on these
// pointers. CLI11 owns the commands, so `groups` itself may be local. Each group demands a
// subcommand, so a bare `orvani host object` is a usage error.
void AddHostCommands(CLI::App& app, CommandContext& context) {
    HostCommandGroups groups;
    groups.host = app.add_subcommand("host", "build and inspect the host's data of the current "
                                             "project: objects, aspects, designations");
    groups.host->require_subcommand(1);
    groups.object = groups.host->add_subcommand("object", "engineering objects: add, show");
    groups.object->require_subcommand(1);
    groups.aspect = groups.host->add_subcommand("aspect", "aspects: show one with its data");
    groups.aspect->require_subcommand(1);
    AddHostEditCommands(groups, context);
    AddHostListCommands(groups, context);
}
