// HostListCommands.cpp - `orvani host` commands that show the host data: one
// record a line, fields apart by tabs, so that empty fields stay visible.
#include "HostCommands.h"
#include "HostProject.h"

#include <CLI/CLI.hpp>
#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>

namespace {

void PrintRow(std::initializer_list<std::string> fields) {
    const char* separator = "";
    for (const auto& field : fields) {
        std::cout << separator << field;
        separator = "\t";
    }
    std::cout << "\n";
}

std::map<TwLong, std::string> ObjectNames(const HostProject& project) {
    std::map<TwLong, std::string> names;
    for (const auto& object : project.Database().Objects(project.Id())) {
        names[object.id] = object.customerId.name;
    }
    return names;
}

std::map<TwLong, std::string> TypeNames(const HostProject& project) {
    std::map<TwLong, std::string> names;
    for (const auto& type : project.Database().AspectTypes()) {
        names[type.id] = type.typeName;
    }
    return names;
}

void ListObjects(const HostProject& project) {
    PrintRow({"ID", "PARENT", "NAME", "DESCRIPTION", "PREFIX", "RELREFDES"});
    auto names = ObjectNames(project);
    for (const auto& object : project.Database().Objects(project.Id())) {
        const auto& id = object.customerId;
        PrintRow({std::to_string(object.id), object.parentId ? names[object.parentId] : "", id.name,
                  id.description, id.prefix, id.relRefDes});
    }
}

void ShowObject(const HostProject& project, const std::string& name) {
    for (const auto& id : project.Database().CustomerIds(project.Object(name).id)) {
        PrintRow({"customerid", id.name, id.description, id.prefix, id.relRefDes});
    }
}

void PrintAspectHeader() {
    PrintRow({"ID", "TYPE", "OBJECT", "PREFIX", "RELREFDES", "DESCRIPTION", "STATUS"});
}

void PrintAspect(const tarnway::AspectRow& aspect, std::map<TwLong, std::string>& types,
                 std::map<TwLong, std::string>& objects) {
    PrintRow({std::to_string(aspect.id), types[aspect.typeId], objects[aspect.objectId],
              aspect.prefix, aspect.relRefDes, aspect.description, aspect.status});
}

void ListAspects(const HostProject& project) {
    auto types = TypeNames(project);
    auto objects = ObjectNames(project);
    PrintAspectHeader();
    for (const auto& aspect : project.Database().Aspects(project.Id())) {
        PrintAspect(aspect, types, objects);
    }
}

void ShowAspect(const HostProject& project, TwLong aspectId) {
    auto types = TypeNames(project);
    auto objects = ObjectNames(project);
    PrintAspectHeader();
    PrintAspect(project.Aspect(aspectId), types, objects);
    const auto& db = project.Database();
    for (const auto& designation : db.Designations(aspectId)) {
        PrintRow({"designation", designation.type, designation.rule, designation.designation});
    }
    for (const auto& reference : db.References(aspectId)) {
        PrintRow({"reference", reference.path, std::to_string(reference.referencedAspectId),
                  reference.attributeName});
    }
    for (const auto& attribute : db.Attributes(aspectId)) {
        PrintRow({"attribute", attribute.name, attribute.value});
    }
}

void ListAspectTypes(const HostProject& project) {
    PrintRow({"ID", "SYSTEM", "TYPE", "DESCRIPTION", "PRESENTATION"});
    for (const auto& type : project.Database().AspectTypes()) {
        PrintRow({std::to_string(type.id), type.system, type.typeName, type.description,
                  type.presentation});
    }
}

// "ASPECT_TYPE_NAME COMMAND VIEW", in the order the host made them.
void ListRegistrations(const HostProject& project) {
    auto types = TypeNames(project);
    for (const auto& registration : project.Database().Registrations()) {
        std::cout << types[registration.aspectTypeId] << " " << registration.command << " "
                  << registration.view << "\n";
    }
}

// A command that only reads the suite's project.
void AddListing(CLI::App& parent, const char* name, const char* description,
                CommandContext& context, void (*list)(const HostProject&)) {
    parent.add_subcommand(name, description)->callback([&context, list] {
        list(HostProject(context));
    });
}

} // namespace

void AddHostListCommands(const HostCommandGroups& groups, CommandContext& context) {
    AddListing(*groups.host, "objects", "list the project's engineering objects", context,
               ListObjects);
    AddListing(*groups.host, "aspects", "list the project's aspects", context, ListAspects);
    AddListing(*groups.host, "aspecttypes", "list the aspect types", context, ListAspectTypes);
    AddListing(*groups.host, "registrations",
               "list the command/view registrations: ASPECT_TYPE_NAME COMMAND VIEW", context,
               ListRegistrations);

    auto name = std::make_shared<std::string>();
    auto* showObject =
        groups.object->add_subcommand("show", "list the \"Customer ID\" records of object NAME");
    showObject->add_option("NAME", *name)->required();
    showObject->callback([&context, name] { ShowObject(HostProject(context), *name); });

    auto aspectId = std::make_shared<TwLong>();
    auto* showAspect = groups.aspect->add_subcommand(
        "show", "show an aspect with its designations, references and attributes");
    showAspect->add_option("ID", *aspectId)->required();
    showAspect->callback([&context, aspectId] { ShowAspect(HostProject(context), *aspectId); });
}
