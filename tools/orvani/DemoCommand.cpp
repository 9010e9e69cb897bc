// DemoCommand.cpp - `orvani demo`: a tour of the system in a fresh suite.
#include "Commands.h"

#include "HostCaller.h"
#include "Suite.h"
#include "platform/Environment.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

void Step(const std::string& text) {
    std::cout << "\n== " << text << "\n";
}

int RunDemo(const std::string& folder) {
    const std::string where =
        folder.empty() ? platform::CreateTemporaryFolder("orvani-demo-") + "/suite" : folder;
    Step("Lay out a suite: environment folder, host database, project root");
    RunSetup(where, "");
    const Suite suite(where);
    suite.Enter();
    HostCaller caller(suite);

    Step("The host opens a session on project " + suite.Settings().project +
         " (EOVRNInit) and ends it (EOVRNExit)");
    const bool opened = caller.Call("EOVRNCREATECONFIG", {});
    std::cout << "session opened, EOVRNCreateConfig answered " << (opened ? "TRUE" : "FALSE")
              << "\n";
    std::cout << "session ended: " << (caller.EndSession() ? "TRUE" : "FALSE") << "\n";

    Step("A connect the host database refuses: message 159");
    caller.Call("EOVRNInit", {"PASSWORD=wrong"});
    return opened ? 0 : 1;
}

} // namespace

void AddDemoCommand(CLI::App& app, CommandContext& context) {
    auto* demo = app.add_subcommand("demo", "a tour of the system in a fresh suite");
    auto folder = std::make_shared<std::string>();
    demo->add_option("DIR", *folder,
                     "where to lay out the suite (default: a new temporary folder)");
    demo->callback([&context, folder] { context.exitCode = RunDemo(*folder); });
}
