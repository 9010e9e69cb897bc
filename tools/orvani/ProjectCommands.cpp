// ProjectCommands.cpp - the host's part in making a project and its aspects:
// `orvani project create NAME` and `orvani aspect add OBJECT TYPE`.
#include "Commands.h"

#include "HostAspects.h"
#include "HostCaller.h"
#include "HostProject.h"
#include "ProjectMap.h"
#include "Suite.h"
#include "platform/File.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <memory>

namespace {

int CreateProject(CommandContext& context, const std::string& name) {
    CheckProjectName(name);
    Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    const SuiteSettings& settings = suite.Settings();
    auto db = tarnway::HostDatabase::Open(settings.hostDatabase);
    const TwLong projectId = EnsureHostProject(db, name);
    if (!platform::CreateDirectories(settings.ProjectPath(name))) {
        throw std::runtime_error("cannot create the project folder " + settings.ProjectPath(name));
    }
    HostCaller caller(suite, name);
    const bool created = caller.Call("EOVRNPROJECTCREATE", {});
    std::cout << "EOVRNProjectCreate: " << (created ? "TRUE" : "FALSE") << std::endl;
    if (!created) {
        return 1;
    }
    suite.SetSessionProject(name);
    // The host makes the Varnel project behind the new Project TMX Defaults aspect;
    // a project whose aspect is mapped already has it.
    const TwLong aspectId = ProjectDefaultsAspect(db, projectId);
    const CMapList map = ReadProjectMap(settings, name);
    if (std::any_of(map.begin(), map.end(),
                    [&](const auto& record) { return record->m_lAspInstId == aspectId; })) {
        std::cout << "project " << name << " exists; its registrations are up to date\n";
        return 0;
    }
    const bool mapped =
        aspectId != 0 &&
        caller.Call("EOVRNCREATE", CreateArguments(AspectTypeId(db, kProjectDefaults), aspectId,
                                                   kProjectDefaults));
    std::cout << "EOVRNCreate (" << kProjectDefaults << " " << aspectId
              << "): " << (mapped ? "TRUE" : "FALSE") << std::endl;
    return mapped ? 0 : 1;
}

struct AspectOptions {
    std::string object;
    std::string type;
    std::string description;
    std::string prefix;
    std::string relRefDes;
    std::vector<std::string> attributes;
};

int AddAspect(const CommandContext& context, const AspectOptions& options) {
    if (!IsVarnelAspectType(options.type)) {
        throw UsageError("\"" + options.type + "\" is not an aspect type of Varnel");
    }
    for (const auto& attribute : options.attributes) {
        if (attribute.find('=') == std::string::npos || attribute.front() == '=') {
            throw UsageError("malformed attribute \"" + attribute + "\": expected NAME=VALUE");
        }
    }
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    HostProject project(context);
    tarnway::HostDatabase& db = project.Database();
    const TwLong typeId = AspectTypeId(db, options.type);
    if (typeId == 0) {
        throw UsageError("the host has no aspect type \"" + options.type +
                         "\" yet: create the project first");
    }
    HostCaller caller(suite, project.Name());
    const CreatedAspect aspect =
        AddAspectAndCreate(db, caller, project.Id(),
                           {typeId, project.Object(options.object).id, options.prefix,
                            options.relRefDes, options.description},
                           options.attributes);
    caller.EndSession();
    std::cout << "EOVRNCreate: " << (aspect.created ? "TRUE" : "FALSE") << std::endl;
    if (!aspect.created) {
        std::cout << "aspect " << aspect.id << " removed again" << std::endl;
        return 1;
    }
    std::cout << aspect.id << std::endl;
    return 0;
}

} // namespace

void AddProjectCommands(CLI::App& app, CommandContext& context) {
    auto* project = app.add_subcommand("project", "Varnel projects of the suite");
    project->require_subcommand(1);
    auto* create = project->add_subcommand(
        "create", "make project NAME as the host does: host project and object, "
                  "EOVRNProjectCreate, then EOVRNCreate for its Project TMX Defaults aspect");
    auto name = std::make_shared<std::string>();
    create->add_option("NAME", *name, "the project's name")->required();
    create->callback([&context, name] { context.exitCode = CreateProject(context, *name); });
    AddProjectLifecycleCommands(*project, context);
    AddProjectCheckCommand(*project, context);

    auto* aspect = app.add_subcommand("aspect", "aspects of the session's project");
    aspect->require_subcommand(1);
    auto* add = aspect->add_subcommand(
        "add", "the host adds an aspect of TYPE to OBJECT and calls EOVRNCreate; prints the "
               "aspect's id last, or after FALSE that the host removed the aspect again");
    auto options = std::make_shared<AspectOptions>();
    add->add_option("OBJECT", options->object, "the engineering object (its Customer ID name)")
        ->required();
    add->add_option("TYPE", options->type,
                    "Project TMX Defaults, Node Control Software, Circuit, Type Circuit, "
                    "DBSection or DBElement")
        ->required();
    add->add_option("--desc", options->description, "the aspect's description");
    add->add_option("--prefix", options->prefix,
                    "the aspect's prefix (its \"Customer ID\" is the one for this prefix)");
    add->add_option("--relrefdes", options->relRefDes,
                    "the aspect's relative reference designation, likewise");
    add->add_option("--attr", options->attributes, "an attribute NAME=VALUE for an import");
    add->callback([&context, options] { context.exitCode = AddAspect(context, *options); });
    AddAspectDeleteCommand(*aspect, context);
}
