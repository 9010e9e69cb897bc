// CallCommands.cpp - `orvani setup`, `orvani call` and `orvani script`.
#include "Commands.h"

#include "HostCaller.h"
#include "Suite.h"
#include "platform/Desktop.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Calls one export and prints its result; the exit code of the call.
int CallAndPrint(HostCaller& caller, const std::vector<std::string>& words) {
    if (words.empty()) {
        throw UsageError("name an export to call");
    }
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    bool result = false;
    try {
        result = caller.Call(words.front(), arguments);
    } catch (const SessionNotOpened& e) {
        std::cerr << "orvani: " << e.what() << "\n";
    }
    // The library's own answer; the exit code says whether the command did its work.
    std::cout << (result || caller.NotDone() ? "TRUE" : "FALSE") << std::endl;
    return result ? kTrue : kFalse;
}

// A script line "window TITLE" opens a top-level window of another tool before the
// calls that follow, as a person may have one open on the desktop.
constexpr const char* kWindowLine = "window";

void OpenWindow(const std::string& line) {
    const std::size_t at = line.find(kWindowLine) + std::string(kWindowLine).size();
    const std::size_t title = line.find_first_not_of(" \t", at);
    platform::OpenTopLevelWindow(title == std::string::npos ? std::string() : line.substr(title));
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

} // namespace

int RunSetup(const std::string& folder, const std::string& password) {
    const Suite suite = Suite::Create(folder, password);
    std::cout << "Laid out a suite in " << suite.Folder() << "\n"
              << "  environment folder (TESSARENV): " << suite.Settings().environment << "\n"
              << "  host database: " << suite.Settings().hostDatabase << "\n"
              << "  projects: " << suite.Settings().projectRoot << "\n"
              << "  host user: " << suite.Settings().user
              << " (password in the suite's orvani.ini, readable by you alone)\n"
              << "Point later commands at it with --suite " << suite.Folder()
              << " or export ORVANI_SUITE=" << suite.Folder() << "\n"
              << "Make a project with `orvani project create NAME`.\n";
    return 0;
}

namespace {

int RunCall(const CommandContext& context, const std::vector<std::string>& words) {
    try {
        const Suite suite(Suite::Locate(context.suiteOption));
        suite.Enter();
        HostCaller caller(suite, suite.SessionProject(context.projectOption));
        return CallAndPrint(caller, words);
    } catch (const UsageError& e) {
        std::cerr << "orvani: " << e.what() << "\n";
        return kUsage;
    }
}

int RunScript(const CommandContext& context, const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << "orvani: cannot read the script " << file << "\n";
        return kUsage;
    }
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    HostCaller caller(suite, suite.SessionProject(context.projectOption));
    int status = kTrue;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto words = SplitWords(line);
        if (words.empty() || words.front().front() == '#') {
            continue;
        }
        std::cout << "> " << line << "\n";
        if (words.front() == kWindowLine) {
            OpenWindow(line);
            continue;
        }
        try {
            if (CallAndPrint(caller, words) != kTrue) {
                status = kFalse;
            }
        } catch (const UsageError& e) {
            std::cerr << "orvani: " << file << ":" << number << ": " << e.what() << "\n";
            return kUsage;
        }
    }
    return status;
}

} // namespace

void AddCallCommands(CLI::App& app, CommandContext& context) {
    auto* setup = app.add_subcommand("setup", "lay out a new suite in DIR");
    auto folder = std::make_shared<std::string>();
    auto password = std::make_shared<std::string>();
    setup->add_option("DIR", *folder, "an empty or new folder")->required();
    setup->add_option("--password", *password, "the host user's password (default: generated)");
    setup->callback(
        [&context, folder, password] { context.exitCode = RunSetup(*folder, *password); });

    auto* call = app.add_subcommand(
        "call", "call one export: EXPORT [NAME=TEXT | NAME:=NUMBER | -NAME ...]");
    call->prefix_command();
    call->callback([&context, call] { context.exitCode = RunCall(context, call->remaining()); });

    auto* script = app.add_subcommand(
        "script", "run FILE: one call per line, in one session; \"window TITLE\" opens a window");
    auto file = std::make_shared<std::string>();
    script->add_option("FILE", *file)->required();
    script->callback([&context, file] { context.exitCode = RunScript(context, *file); });
}
