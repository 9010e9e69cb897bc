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

// A name the host knows already under another case is that project.
int CreateProject(CommandContext& context, const std::string& given) {
    // The given name is checked before the suite is located or entered, so a name refused here
    // leaves host and disk as they were.
    CheckProjectName(given);
    Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    const SuiteSettings& settings = suite.Settings();
    auto db = tarnway::HostDatabase::Open(settings.hostDatabase);
    const std::string known = FindProject(db, given);
    // The host's own spelling wins over the typed one: with PLANT in the host and "plant" given,
    // the folder path, the caller and the session below use PLANT. An empty answer from
    // FindProject means a new project, which keeps the given spelling.
    const std::string name = known.empty() ? given : known;
    AnnounceProject(suite, name);
    const TwLong projectId = EnsureHostProject(db, name);
    if (!platform::CreateDirectories(settings.ProjectPath(name))) {
        throw EnvironmentError("cannot create the project folder " + settings.ProjectPath(name));
    }
    HostCaller caller(suite, name);
    const bool created = caller.Call("EOVRNPROJECTCREATE", {});
    std::cout << "EOVRNProjectCreate: " << (created ? "TRUE" : "FALSE") << std::endl;
    // A FALSE ends the command before the session's project is switched and before an aspect is
    // looked up.
    if (!created) {
        return kFalse;
    }
    // This notice goes to stderr, apart from the call results on stdout, and is left out when the
    // session already stands on this project.
    if (settings.project != name) {
        suite.SetSessionProject(name);
        std::cerr << "current project: " << name << "\n";
    }
    // The host makes the Varnel project behind the new Project TMX Defaults aspect;
    // a project whose aspect is mapped already has it.
    const TwLong aspectId = ProjectDefaultsAspect(db, projectId);
    const CMapList map = ReadProjectMap(settings, name);
    // A record with the defaults aspect's id means an earlier run has mapped it. A repeated create
    // therefore ends here with success instead of calling EOVRNCREATE a second time for the same
    // aspect.
    if (std::any_of(map.begin(), map.end(),
                    [&](const auto& record) { return record->m_lAspInstId == aspectId; })) {
        std::cout << "project " << name << " exists; its registrations are up to date\n";
        return kTrue;
    }
    // An id of 0 stands for no aspect: the && then skips the call, FALSE is printed and the
    // command exits with kFalse.
    const bool mapped =
        aspectId != 0 &&
        caller.Call("EOVRNCREATE", CreateArguments(AspectTypeId(db, kProjectDefaults), aspectId,
                                                   kProjectDefaults));
    std::cout << "EOVRNCreate (" << kProjectDefaults << " " << aspectId
              << "): " << (mapped ? "TRUE" : "FALSE") << std::endl;
    return mapped ? kTrue : kFalse;
}

// Filled by the command line parser before AddAspect runs; an option that was not given stays an
// empty string or an empty list.
struct AspectOptions {
    std::string object;
    std::string type;
    std::string description;
    std::string prefix;
    std::string relRefDes;
    std::vector<std::string> attributes;
};

// Takes the options by value, because the type is rewritten in place. What can be judged from the
// text alone is checked first, then the type is looked up in the host, and after that the library
// is called.
int AddAspect(const CommandContext& context, AspectOptions options) {
    options.type = VarnelAspectType(options.type);
    for (const auto& attribute : options.attributes) {
        // "Name=DOSER" and "Name=" pass, "Name" has no equals sign and "=DOSER" has no name. The
        // order of the two tests matters: an empty string already fails the find, so front() is
        // not reached on it, where it would be undefined.
        if (attribute.find('=') == std::string::npos || attribute.front() == '=') {
            throw UsageError("malformed attribute \"" + attribute + "\": expected NAME=VALUE");
        }
    }
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    HostProject project(context);
    AnnounceProject(suite, project.Name());
    tarnway::HostDatabase& db = project.Database();
    const TwLong typeId = AspectTypeId(db, options.type);
    // The lookup answers 0 for a type the host does not have. Refusing here comes before the
    // HostCaller is made and before an aspect is added.
    if (typeId == 0) {
        throw Refusal("the host has no aspect type \"" + options.type +
                      "\" yet: create the project first");
    }
    HostCaller caller(suite, project.Name());
    // The braces are filled by position: type id, object id, prefix, reference designation,
    // description. The last three are all strings, so swapping them would still compile and store
    // them in the wrong places.
    const CreatedAspect aspect =
        AddAspectAndCreate(db, caller, project.Id(),
                           {typeId, project.Object(options.object).id, options.prefix,
                            options.relRefDes, options.description},
                           options.attributes);
    // The session is ended for both answers, before the result is printed and the function
    // branches on it.
    caller.EndSession();
    std::cout << "EOVRNCreate: " << (aspect.created ? "TRUE" : "FALSE") << std::endl;
    if (!aspect.created) {
        std::cout << "aspect " << aspect.id << " removed again" << std::endl;
        return kFalse;
    }
    // The id stands alone on the last line, so that a script can take it from there.
    std::cout << aspect.id << std::endl;
    return kTrue;
}

} // namespace

void AddProjectCommands(CLI::App& app, CommandContext& context) {
    auto* project = app.add_subcommand("project", "the suite's Varnel projects: make, list, "
                                                  "choose, delete and import them");
    // Exactly one subcommand has to follow; a bare `orvani project` is a parse error and runs no
    // callback.
    project->require_subcommand(1);
    auto* create = WithExample(
        project->add_subcommand(
            "create", "make project NAME as the host does and make it the current project"),
        "orvani project create PLANT",
        "The host makes its project and the object of that name, calls EOVRNProjectCreate, "
        "then EOVRNCreate for the project's Project TMX Defaults aspect. A name the suite has "
        "already (also in other case) is that project: its registrations are brought up to "
        "date.");
    // The callback runs during parsing, after this function has returned, so the string must
    // outlive it: the lambda's copy of the shared pointer keeps it alive. The context is captured
    // by reference and must itself last until parsing is over.
    auto name = std::make_shared<std::string>();
    create->add_option("NAME", *name, "the project's name, a plain folder name")->required();
    create->callback([&context, name] { context.exitCode = CreateProject(context, *name); });
    AddProjectListCommands(*project, context);
    AddProjectLifecycleCommands(*project, context);
    AddProjectCheckCommand(*project, context);

    auto* aspect = app.add_subcommand("aspect", "aspects of the current project: add, delete");
    aspect->require_subcommand(1);
    auto* add = WithExample(
        aspect->add_subcommand("add", "give OBJECT an aspect of TYPE as the host does "
                                      "(EOVRNCreate); prints the new aspect's id last"),
        "orvani aspect add PUMP \"Node Control Software\" --desc \"pump control\"\n"
        "orvani aspect add DOSER node_control_software --attr Name=DOSER --attr "
        "Data4=/data/DOSER",
        "When EOVRNCreate answers FALSE the host does not keep the aspect: orvani says that it "
        "removed it again, and exits with 1.");
    auto options = std::make_shared<AspectOptions>();
    add->add_option("OBJECT", options->object, "the engineering object (its Customer ID name)")
        ->required();
    add->add_option("TYPE", options->type,
                    "Project TMX Defaults, Node Control Software, Circuit, Type Circuit, "
                    "DBSection or DBElement (or the type's name, CIRCUIT; case does not matter)")
        ->required();
    add->add_option("--desc", options->description, "the aspect's description");
    add->add_option("--prefix", options->prefix,
                    "the aspect's prefix (its \"Customer ID\" is the one for this prefix)");
    add->add_option("--relrefdes", options->relRefDes,
                    "the aspect's relative reference designation, likewise");
    // Values collect in the order given: --attr Name=DOSER --attr Data4=/data/DOSER makes a list
    // of two. Their form is not checked by the parser but in AddAspect.
    add->add_option("--attr", options->attributes,
                    "an attribute NAME=VALUE of an import (Name, NetNode, Data4, ...)");
    add->callback([&context, options] { context.exitCode = AddAspect(context, *options); });
    AddAspectDeleteCommand(*aspect, context);
}
