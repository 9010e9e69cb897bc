// main.cpp - orvani, the host simulator: lays out suites, loads the aspect-system
// library like the host does and calls its exports.
#include "Commands.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"orvani - the Orvani host simulator for the Varnel aspect system"};
    app.require_subcommand(1);
    CommandContext context;
    app.add_option("--suite", context.suiteOption, "the suite folder (default: $ORVANI_SUITE)");
    AddCallCommands(app, context);
    AddDemoCommand(app, context);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    } catch (const std::exception& e) {
        std::cerr << "orvani: " << e.what() << "\n";
        return 2;
    }
    return context.exitCode;
}
