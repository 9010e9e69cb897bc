// Commands.h - orvani's commands. Each group adds its subcommands to the command
// line; a command's callback leaves the process's exit code in the context or throws
// one of the errors of ExitCodes.h.
#pragma once

#include "ExitCodes.h"

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

struct CommandContext {
    std::string suiteOption;   // --suite, else ORVANI_SUITE
    std::string projectOption; // --project, else the suite's current project
    // --yes: from now on every question of the command line is answered Yes.
    std::function<void()> answerYes = [] {};
    int exitCode = 0;
};

// setup, call, script
void AddCallCommands(CLI::App& app, CommandContext& context);
// project create, aspect add
void AddProjectCommands(CLI::App& app, CommandContext& context);
// aspect delete: added to the "aspect" command
void AddAspectDeleteCommand(CLI::App& aspect, CommandContext& context);
// project delete, project import: added to the "project" command
void AddProjectLifecycleCommands(CLI::App& project, CommandContext& context);
// project check [--repair]: added to the "project" command
void AddProjectCheckCommand(CLI::App& project, CommandContext& context);
// project list, project use: added to the "project" command
void AddProjectListCommands(CLI::App& project, CommandContext& context);
// export, import: the host's export and object import of Varnel's aspects
void AddExportCommands(CLI::App& app, CommandContext& context);
// copy: an engineering object with its aspects, in the project or from a library
void AddCopyCommand(CLI::App& app, CommandContext& context);
// map show
void AddMapCommands(CLI::App& app, CommandContext& context);
// host ...: the host data of the suite's project
void AddHostCommands(CLI::App& app, CommandContext& context);
// chart ...: the project's function charts
void AddChartCommands(CLI::App& app, CommandContext& context);
// usage-list: the circuit usage list of the session's project
void AddUsageListCommand(CLI::App& app, CommandContext& context);
// drag: host objects dropped onto a node's function chart
void AddDragCommand(CLI::App& app, CommandContext& context);
// demo
void AddDemoCommand(CLI::App& app, CommandContext& context);

// A command's help: its one-line purpose is its description; below its options
// stand the example (one command line or several, a line each) and the notes, a
// paragraph. Returns `command`.
CLI::App* WithExample(CLI::App* command, const std::string& example, const std::string& notes = "");

int RunSetup(const std::string& folder, const std::string& password);

// Parses one command line (without the program's name) and runs it; the exit code.
int RunCommandLine(const std::vector<std::string>& arguments);
