// CopyCommand.cpp - `orvani copy SOURCE NAME`: what the host does when a user copies an
// engineering object with its aspects, within the project or out of a library project
// of the suite: the new object, one new aspect for each of the source's Varnel
// aspects, and EOVRNDuplicate for each.
#include "Commands.h"

#include "HostAspects.h"
#include "HostCaller.h"
#include "HostProject.h"
#include "Suite.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace {

// Copies an engineering object in stages: it opens the target and source projects, checks the new
// name, then adds the object and its aspects to the host database and calls the library once for
// each Varnel aspect. AddCopyCommand binds the command line to a CopyOptions, which CopyObject
// reads when the parser runs the callback. The checks come before AddObject, so a refused name
// adds no object. After that nothing is undone as a whole: an aspect that fails is taken out
// singly, while the new object and the other aspects stay.
struct CopyOptions {
    std::string source;
    std::string name;
    std::string library; // --from: the library project; empty for the session's project
    std::string description;
    std::string parent;
};

bool AspectExists(const tarnway::HostDatabase& db, TwLong projectId, TwLong aspectId) {
    for (const auto& aspect : db.Aspects(projectId)) {
        if (aspect.id == aspectId) {
            return true;
        }
    }
    return false;
}

// The name CopyObject tests and prints for an aspect's type; an id without a type gives an empty
// string.
std::string TypeName(const tarnway::HostDatabase& db, TwLong typeId) {
    for (const auto& type : db.AspectTypes()) {
        if (type.id == typeId) {
            return type.presentation;
        }
    }
    return {};
}

int CopyObject(const CommandContext& context, const CopyOptions& options) {
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    HostProject project(context);
    AnnounceProject(suite, project.Name());
    const std::string library =
        options.library.empty() ? project.Name() : SessionProject(suite, options.library);
    // Naming the current project with --from counts as a copy within the project, so the LIB_
    // arguments are left out.
    const bool fromLibrary = library != project.Name();
    // Changed on a copy, so that the caller's context keeps its own project choice.
    CommandContext sourceContext = context;
    sourceContext.projectOption = library;
    const HostProject sourceProject(sourceContext);
    const tarnway::ObjectRow source = sourceProject.Object(options.source);
    if (options.name.empty()) {
        throw UsageError("the copy needs a name");
    }
    if (project.HasObject(options.name)) {
        throw Refusal("project " + project.Name() + " already has an engineering object named '" +
                      options.name + "'");
    }

    tarnway::HostDatabase& db = project.Database();
    // The parent is looked up in the target project, not in the library; 0 means none was given.
    const TwLong parentId = options.parent.empty() ? 0 : project.Object(options.parent).id;
    // The new object inherits the source's Customer ID except its name, prefix and designation.
    // The source's description stays unless --desc gives a text that is not empty.
    tarnway::CustomerId customerId = source.customerId;
    customerId.name = options.name;
    customerId.prefix.clear();
    customerId.relRefDes.clear();
    if (!options.description.empty()) {
        customerId.description = options.description;
    }
    const TwLong objectId = db.AddObject(project.Id(), customerId, parentId);
    std::cout << "object " << options.name << ": " << objectId << std::endl;

    HostCaller caller(suite, project.Name());
    bool all = true;
    for (const auto& aspect : sourceProject.Database().Aspects(sourceProject.Id())) {
        const std::string type = TypeName(db, aspect.typeId);
        if (aspect.objectId != source.id || !IsVarnelAspectType(type)) {
            continue;
        }
        // Added before the call because ASPINSTID has to carry the new aspect's id.
        const TwLong aspectId = db.AddAspect({aspect.typeId, objectId, "", "", aspect.description});
        std::vector<std::string> arguments = {"ASPTYPEID:=" + std::to_string(aspect.typeId),
                                              "ASPSRCID:=" + std::to_string(aspect.id),
                                              "ASPINSTID:=" + std::to_string(aspectId),
                                              "ASPINSTDESC=" + aspect.description,
                                              "ASPPREFIX=",
                                              "ASPRELREFDES=",
                                              "EOID:=" + std::to_string(objectId)};
        if (fromLibrary) {
            arguments.push_back("LIB_CONNECTSTRING=" + suite.Settings().hostDatabase);
            arguments.push_back("LIB_PROJ=" + library);
        }
        const bool copied = caller.Call("EOVRNDUPLICATE", arguments);
        std::cout << "EOVRNDuplicate (" << type << " " << aspect.id << " -> " << aspectId
                  << "): " << (copied ? "TRUE" : "FALSE") << std::endl;
        // An aspect the aspect system did not take on does not stay; one it removed
        // itself (Varnel declined the copy) is gone already.
        if (!copied && AspectExists(db, project.Id(), aspectId)) {
            db.RemoveAspect(aspectId);
        }
        // Asks the database again, so the message covers both removals: the one just above and the
        // library's own.
        if (!AspectExists(db, project.Id(), aspectId)) {
            std::cout << "aspect " << aspectId << " removed again" << std::endl;
        }
        // A failure does not end the loop; the remaining aspects are still tried. A source without
        // Varnel aspects leaves this true, and the command succeeds with the bare object.
        all = all && copied;
    }
    caller.EndSession();
    return all ? kTrue : kFalse;
}

} // namespace

void AddCopyCommand(CLI::App& app, CommandContext& context) {
    auto* copy = WithExample(
        app.add_subcommand("copy", "copy engineering object SOURCE as NAME into the current "
                                   "project, with its Varnel aspects (EOVRNDuplicate)"),
        "orvani copy PUMP FEED\norvani copy PUMP FEED --from LIB",
        "The host makes object NAME, gives it one new aspect for each Varnel aspect of SOURCE "
        "and calls EOVRNDuplicate for each; an aspect the library did not take on is removed "
        "again, and orvani exits with 1.");
    // Shared with the callback, because the parser fills these fields and runs the callback after
    // this function has returned.
    auto options = std::make_shared<CopyOptions>();
    copy->add_option("SOURCE", options->source, "the object to copy (its Customer ID name)")
        ->required();
    copy->add_option("NAME", options->name, "the new object's Customer ID name")->required();
    copy->add_option("--from", options->library,
                     "the library project of the suite that holds SOURCE");
    copy->add_option("--desc", options->description, "the new object's description");
    copy->add_option("--parent", options->parent, "the object to put the new one below");
    copy->callback([&context, options] { context.exitCode = CopyObject(context, *options); });
}
