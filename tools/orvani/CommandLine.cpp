// CommandLine.cpp - one orvani command line, parsed and run.
#include "Commands.h"
#include "HostCaller.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <iostream>

int RunCommandLine(std::vector<std::string> arguments) {
    CLI::App app{"orvani - the Orvani host simulator for the Varnel aspect system"};
    app.require_subcommand(1);
    CommandContext context;
    app.add_option("--suite", context.suiteOption, "the suite folder (default: $ORVANI_SUITE)");
    app.add_option("--project", context.projectOption,
                   "the project sessions open (default: the one created last)");
    AddCallCommands(app, context);
    AddProjectCommands(app, context);
    AddExportCommands(app, context);
    AddCopyCommand(app, context);
    AddMapCommands(app, context);
    AddHostCommands(app, context);
    AddChartCommands(app, context);
    AddUsageListCommand(app, context);
    AddDragCommand(app, context);
    AddDemoCommand(app, context);

    try {
        std::reverse(arguments.begin(), arguments.end()); // CLI11 takes them last first
        app.parse(arguments);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    } catch (const SessionNotOpened& e) {
        // The library said FALSE; the command line was right.
        std::cerr << "orvani: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "orvani: " << e.what() << "\n";
        return 2;
    }
    return context.exitCode;
}
