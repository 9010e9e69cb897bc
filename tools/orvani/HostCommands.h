// HostCommands.h - the groups of `orvani host`, shared by the files that add
// their subcommands.
#pragma once

#include "Commands.h"

struct HostCommandGroups {
    CLI::App* host = nullptr;   // host ...
    CLI::App* object = nullptr; // host object ...
    CLI::App* aspect = nullptr; // host aspect ...
};

// object add, customerid add, designation set, reference add, attribute set
void AddHostEditCommands(const HostCommandGroups& groups, CommandContext& context);
// objects, object show, aspects, aspect show, aspecttypes, registrations
void AddHostListCommands(const HostCommandGroups& groups, CommandContext& context);
