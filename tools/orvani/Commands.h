// Commands.h - orvani's commands. Each group adds its subcommands to the command
// line; a command's callback leaves the process's exit code in the context.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

struct CommandContext {
    std::string suiteOption; // --suite, else ORVANI_SUITE
    int exitCode = 0;
};

// setup, call, script
void AddCallCommands(CLI::App& app, CommandContext& context);
// demo
void AddDemoCommand(CLI::App& app, CommandContext& context);

int RunSetup(const std::string& folder, const std::string& password);
