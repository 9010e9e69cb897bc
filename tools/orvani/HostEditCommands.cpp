// HostEditCommands.cpp - `orvani host` commands that add to the host data: objects
// with their "Customer ID" records, and an aspect's designations, references and
// attributes.
#include "HostCaller.h"
#include "HostCommands.h"
#include "HostProject.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace {

struct CustomerIdOptions {
    std::string object;
    tarnway::CustomerId customerId;
    std::string parent;
};

void AddCustomerIdOptions(CLI::App& command, CustomerIdOptions& options) {
    command.add_option("--desc", options.customerId.description, "its description");
    command.add_option("--prefix", options.customerId.prefix, "the prefix it is valid for");
    command.add_option("--relrefdes", options.customerId.relRefDes,
                       "the relative reference designation it is valid for");
}

// Objects are found by name later on, so a name names one object.
void AddObject(const CommandContext& context, const CustomerIdOptions& options) {
    HostProject project(context);
    const auto& name = options.customerId.name;
    if (name.empty()) {
        throw UsageError("an engineering object needs a name");
    }
    if (project.HasObject(name)) {
        throw UsageError("project " + project.Name() +
                         " already has an engineering object named '" + name + "'");
    }
    const TwLong parentId = options.parent.empty() ? 0 : project.Object(options.parent).id;
    std::cout << project.Database().AddObject(project.Id(), options.customerId, parentId) << "\n";
}

void AddCustomerId(const CommandContext& context, const CustomerIdOptions& options) {
    HostProject project(context);
    if (options.customerId.name.empty()) {
        throw UsageError("a \"Customer ID\" needs a name");
    }
    project.Database().AddCustomerId(project.Object(options.object).id, options.customerId);
}

// One process runs one command: the aspect data commands share their options.
struct AspectDataOptions {
    TwLong aspectId = 0;
    std::string type, rule, designation;   // designation set
    std::string path, referencedAttribute; // reference add
    TwLong referencedAspectId = 0;         // reference add
    std::string attribute, value;          // attribute set
};

// A path leads to one attribute: a second one for the same path is refused.
void AddReference(const CommandContext& context, const AspectDataOptions& options) {
    HostProject project(context);
    const TwLong aspectId = project.Aspect(options.aspectId).id;
    const TwLong referencedId = project.Aspect(options.referencedAspectId).id;
    for (const auto& reference : project.Database().References(aspectId)) {
        if (reference.path == options.path) {
            throw UsageError("aspect " + std::to_string(aspectId) + " already has the reference '" +
                             options.path + "'");
        }
    }
    project.Database().AddReference(aspectId, options.path, referencedId,
                                    options.referencedAttribute);
}

CLI::App* AddAspectDataCommand(CLI::App& parent, const char* name, const char* description,
                               AspectDataOptions& options) {
    auto* command = parent.add_subcommand(name, description);
    command->add_option("ASPECT_ID", options.aspectId)->required();
    return command;
}

void AddObjectCommands(const HostCommandGroups& groups, CommandContext& context) {
    auto options = std::make_shared<CustomerIdOptions>();
    auto* add =
        groups.object->add_subcommand("add", "add an engineering object named NAME; prints its id");
    add->add_option("NAME", options->customerId.name, "its \"Customer ID\" name")->required();
    AddCustomerIdOptions(*add, *options);
    add->add_option("--parent", options->parent, "the name of the object it lies below");
    add->callback([&context, options] { AddObject(context, *options); });

    auto* customerId = groups.host->add_subcommand("customerid", "\"Customer ID\" records");
    customerId->require_subcommand(1);
    auto* addRecord = customerId->add_subcommand(
        "add", "add a further \"Customer ID\" record to OBJECT, for a prefix");
    auto record = std::make_shared<CustomerIdOptions>();
    addRecord->add_option("OBJECT", record->object, "the object's name")->required();
    addRecord->add_option("--name", record->customerId.name, "the record's name")->required();
    AddCustomerIdOptions(*addRecord, *record);
    addRecord->callback([&context, record] { AddCustomerId(context, *record); });
}

void AddAspectDataCommands(const HostCommandGroups& groups, CommandContext& context) {
    auto options = std::make_shared<AspectDataOptions>();

    auto* designation = groups.host->add_subcommand("designation", "absolute designations");
    designation->require_subcommand(1);
    auto* set = AddAspectDataCommand(
        *designation, "set", "set the aspect's absolute designation of TYPE by RULE", *options);
    set->add_option("TYPE", options->type, "=, ++, +, # or ==")->required();
    set->add_option("RULE", options->rule, "DOT_SEP or NO_SEP")->required();
    set->add_option("TEXT", options->designation, "the designation")->required();
    set->callback([&context, options] {
        HostProject project(context);
        project.Database().SetDesignation(project.Aspect(options->aspectId).id, options->type,
                                          options->rule, options->designation);
    });

    auto* reference = groups.host->add_subcommand("reference", "reference paths");
    reference->require_subcommand(1);
    auto* add = AddAspectDataCommand(
        *reference, "add", "lead the aspect's PATH to ATTRIBUTE of another aspect", *options);
    add->add_option("PATH", options->path, "the reference path, up to its last point")->required();
    add->add_option("REFERENCED_ASPECT_ID", options->referencedAspectId)->required();
    add->add_option("ATTRIBUTE", options->referencedAttribute, "the attribute's name")->required();
    add->callback([&context, options] { AddReference(context, *options); });

    auto* attribute = groups.host->add_subcommand("attribute", "attribute values");
    attribute->require_subcommand(1);
    auto* setAttribute =
        AddAspectDataCommand(*attribute, "set", "set the aspect's attribute NAME", *options);
    setAttribute->add_option("NAME", options->attribute)->required();
    setAttribute->add_option("VALUE", options->value)->required();
    setAttribute->callback([&context, options] {
        HostProject project(context);
        project.Database().SetAttribute(project.Aspect(options->aspectId).id, options->attribute,
                                        options->value);
    });
}

} // namespace

void AddHostEditCommands(const HostCommandGroups& groups, CommandContext& context) {
    AddObjectCommands(groups, context);
    AddAspectDataCommands(groups, context);
}
