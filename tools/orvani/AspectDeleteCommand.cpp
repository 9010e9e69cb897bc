// AspectDeleteCommand.cpp - `orvani aspect delete ASPECT_ID`: what the host does when a
// person deletes an aspect. The host asks the aspect system with EOVRNDelete and
// removes the aspect only when it answers TRUE; the engineering object keeps its
// other aspects and stays.
#include "Commands.h"

#include "HostCaller.h"
#include "HostProject.h"
#include "Suite.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace {

int DeleteAspect(const CommandContext& context, TwLong aspectId) {
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    HostProject project(context);
    AnnounceProject(suite, project.Name());
    const tarnway::AspectRow aspect = project.Aspect(aspectId);
    HostCaller caller(suite, project.Name());
    const bool deleted = caller.Call("EOVRNDELETE", {"ASPTYPEID:=" + std::to_string(aspect.typeId),
                                                     "ASPINSTID:=" + std::to_string(aspect.id)});
    caller.EndSession();
    std::cout << "EOVRNDelete: " << (deleted ? "TRUE" : "FALSE") << std::endl;
    if (!deleted) {
        std::cout << "aspect " << aspectId << " kept" << std::endl;
        return kFalse;
    }
    project.Database().RemoveAspect(aspectId);
    std::cout << "aspect " << aspectId << " deleted" << std::endl;
    return kTrue;
}

} // namespace

void AddAspectDeleteCommand(CLI::App& aspect, CommandContext& context) {
    auto* remove = WithExample(
        aspect.add_subcommand("delete", "delete aspect ASPECT_ID as the host does: "
                                        "EOVRNDelete, and the host's aspect goes on TRUE"),
        "orvani aspect delete 5",
        "The engineering object and its other aspects stay. On FALSE the aspect is kept and "
        "orvani exits with 1.");
    auto aspectId = std::make_shared<TwLong>(0);
    remove->add_option("ASPECT_ID", *aspectId, "the aspect's id (orvani host aspects)")->required();
    remove->callback([&context, aspectId] { context.exitCode = DeleteAspect(context, *aspectId); });
}
