// UsageListCommand.cpp - `orvani usage-list`: a person opens the circuit usage list
// of the session's project as from the project's aspect in the host (command OPEN,
// view CIRCUIT_USAGE_LIST), and is told where the list went: the file the library
// handed to the Varnel editor.
#include "Commands.h"

#include "BoxWatch.h"
#include "HostAspects.h"
#include "HostCaller.h"
#include "HostProject.h"
#include "Suite.h"
#include "platform/Path.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <optional>

namespace {

// The Varnel server shows a file in its editor as a box with this title before the
// file's path.
constexpr std::string_view kEditorTitle = "Varnel Editor - ";

int OpenUsageList(const CommandContext& context) {
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    HostProject project(context);
    AnnounceProject(suite, project.Name());
    const TwLong aspectId = ProjectDefaultsAspect(project.Database(), project.Id());
    if (aspectId == 0) {
        throw Refusal("project " + project.Name() + " has no " + kProjectDefaults +
                      " aspect: make it with `orvani project create " + project.Name() + "`");
    }
    const TwLong typeId = AspectTypeId(project.Database(), kProjectDefaults);
    bool opened = false;
    std::optional<std::string> shown;
    {
        const BoxWatch watch([&shown](const platform::MessageBoxRequest& box) {
            if (box.title.starts_with(kEditorTitle)) {
                shown = box.title.substr(kEditorTitle.size());
            }
        });
        HostCaller caller(suite, project.Name());
        opened = caller.Call("EOVRNOpen", {"ASPTYPEID:=" + std::to_string(typeId),
                                           "ASPINSTID:=" + std::to_string(aspectId),
                                           "VIEWNAME=CIRCUIT_USAGE_LIST"});
        caller.EndSession();
    }
    std::cout << "EOVRNOpen (CIRCUIT_USAGE_LIST): " << (opened ? "TRUE" : "FALSE") << "\n";
    if (shown) {
        std::cout << "circuit usage list shown in the Varnel editor: " << *shown << "\n"
                  << "  on this machine: " << platform::HostPath(*shown) << "\n";
    } else {
        std::cout << "no circuit usage list was shown\n";
    }
    return opened ? kTrue : kFalse;
}

} // namespace

void AddUsageListCommand(CLI::App& app, CommandContext& context) {
    auto* usageList = WithExample(
        app.add_subcommand("usage-list", "open the circuit usage list of the current project and "
                                         "say which file the Varnel editor showed"),
        "orvani usage-list",
        "As the host does from the project's aspect: EOVRNOpen, view CIRCUIT_USAGE_LIST. The "
        "library writes the list into the project folder's CiStatus.txt.");
    usageList->callback([&context] { context.exitCode = OpenUsageList(context); });
}
