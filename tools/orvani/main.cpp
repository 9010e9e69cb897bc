// main.cpp - orvani, the host simulator: lays out suites, loads the aspect-system
// library like the host does and calls its exports.
#include "Commands.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"orvani - the Orvani host simulator for the Varnel aspect system"};
    app.require_subcommand(1);
    std::string suite;
    app.add_option("--suite", suite, "the suite folder (default: $ORVANI_SUITE)");

    std::string folder;
    std::string password;
    auto* setup = app.add_subcommand("setup", "lay out a new suite in DIR");
    setup->add_option("DIR", folder, "an empty or new folder")->required();
    setup->add_option("--password", password, "the host user's password (default: generated)");

    std::vector<std::string> words;
    auto* call = app.add_subcommand(
        "call", "call one export: EXPORT [NAME=TEXT | NAME:=NUMBER | -NAME ...]");
    call->prefix_command();

    std::string script;
    auto* run = app.add_subcommand("script", "run FILE: one call per line, in one session");
    run->add_option("FILE", script)->required();

    auto* demo = app.add_subcommand("demo", "a tour of the system in a fresh suite");
    demo->add_option("DIR", folder, "where to lay out the suite (default: a new temporary folder)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    try {
        if (*setup) {
            return RunSetup(folder, password);
        }
        if (*call) {
            return RunCall(suite, call->remaining());
        }
        if (*run) {
            return RunScript(suite, script);
        }
        return RunDemo(folder);
    } catch (const std::exception& e) {
        std::cerr << "orvani: " << e.what() << "\n";
        return 2;
    }
}
