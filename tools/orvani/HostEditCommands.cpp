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

// The commands below call this once their HostProject stands and before they change anything, so a
// project that cannot be opened is never announced.
void Announce(const CommandContext& context, const HostProject& project) {
    AnnounceProject(Suite(Suite::Locate(context.suiteOption)), project.Name());
}

// Serves two commands: `object add` fills the record and `parent`, `customerid add` fills the
// record and `object`. The field a command does not use stays empty.
struct CustomerIdOptions {
    std::string object;
    tarnway::CustomerId customerId;
    std::string parent;
};

// CLI11 keeps references to these fields and writes to them while parsing, so `options` must live
// until then. The name is left to the callers, since one takes it as a positional argument and the
// other as --name.
void AddCustomerIdOptions(CLI::App& command, CustomerIdOptions& options) {
    command.add_option("--desc", options.customerId.description, "its description");
    command.add_option("--prefix", options.customerId.prefix, "the prefix it is valid for");
    command.add_option("--relrefdes", options.customerId.relRefDes,
                       "the relative reference designation it is valid for");
}

// Objects are found by name later on, so a name names one object.
void AddObject(const CommandContext& context, const CustomerIdOptions& options) {
    const auto& name = options.customerId.name;
    // required() asks only that NAME is given; an empty text is caught here, before the project is
    // opened.
    if (name.empty()) {
        throw UsageError("an engineering object needs a name");
    }
    HostProject project(context);
    Announce(context, project);
    if (project.HasObject(name)) {
        throw Refusal("project " + project.Name() + " already has an engineering object named '" +
                      name + "'");
    }
    // The parent is given by name and stored by id; 0 means that the object lies at the top, and
    // the object listing then leaves its PARENT column empty. The lookup comes before the
    // insertion.
    const TwLong parentId = options.parent.empty() ? 0 : project.Object(options.parent).id;
    std::cout << project.Database().AddObject(project.Id(), options.customerId, parentId) << "\n";
}

// Unlike AddObject this does not look for an existing record of the same name, since an object may
// carry several, each for its own prefix.
void AddCustomerId(const CommandContext& context, const CustomerIdOptions& options) {
    if (options.customerId.name.empty()) {
        throw UsageError("a \"Customer ID\" needs a name");
    }
    HostProject project(context);
    Announce(context, project);
    project.Database().AddCustomerId(project.Object(options.object).id, options.customerId);
}

// One process runs one command: the aspect data commands share their options.
struct AspectDataOptions {
    // Each command fills the aspect's id and only the fields marked with its name; the rest stay
    // empty or 0.
    TwLong aspectId = 0;
    std::string type, rule, designation;   // designation set
    std::string path, referencedAttribute; // reference add
    TwLong referencedAspectId = 0;         // reference add
    std::string attribute, value;          // attribute set
};

// A path leads to one attribute: a second one for the same path is refused.
void AddReference(const CommandContext& context, const AspectDataOptions& options) {
    HostProject project(context);
    Announce(context, project);
    // Both ids are looked up through the project before anything is written. They may be the same:
    // an aspect can refer to an attribute of its own, as the example of `reference add` does with
    // 3 and 3.
    const TwLong aspectId = project.Aspect(options.aspectId).id;
    const TwLong referencedId = project.Aspect(options.referencedAspectId).id;
    for (const auto& reference : project.Database().References(aspectId)) {
        // Only the path is compared, as exact text. The same path is therefore refused also when
        // it would lead to another aspect or attribute.
        if (reference.path == options.path) {
            throw Refusal("aspect " + std::to_string(aspectId) + " already has the reference '" +
                          options.path + "'");
        }
    }
    project.Database().AddReference(aspectId, options.path, referencedId,
                                    options.referencedAttribute);
}

// Gives the three aspect data commands the same first argument. CLI11 fills positional arguments
// in the order they were added, so ASPECT_ID must be added here, before the callers add theirs.
CLI::App* AddAspectDataCommand(CLI::App& parent, const char* name, const char* description,
                               AspectDataOptions& options) {
    auto* command = parent.add_subcommand(name, description);
    command->add_option("ASPECT_ID", options.aspectId, "the aspect's id (orvani host aspects)")
        ->required();
    return command;
}

void AddObjectCommands(const HostCommandGroups& groups, CommandContext& context) {
    // Parsing happens long after this function has returned. The callback holds a copy of the
    // pointer, which keeps alive the fields that the options write to. `context` is captured by
    // reference and must outlive the app.
    auto options = std::make_shared<CustomerIdOptions>();
    auto* add = WithExample(
        groups.object->add_subcommand("add", "add an engineering object named NAME; prints its id"),
        "orvani host object add PUMP --desc \"feed pump\" --parent PLANT");
    add->add_option("NAME", options->customerId.name, "its \"Customer ID\" name")->required();
    AddCustomerIdOptions(*add, *options);
    add->add_option("--parent", options->parent, "the name of the object it lies below");
    add->callback([&context, options] { AddObject(context, *options); });

    auto* customerId = groups.host->add_subcommand(
        "customerid", "\"Customer ID\" records of an object: names valid for a prefix");
    customerId->require_subcommand(1);
    auto* addRecord = WithExample(
        customerId->add_subcommand("add",
                                   "add a further \"Customer ID\" record to OBJECT, for a prefix"),
        "orvani host customerid add CONVEYOR --name K1 --desc \"Belt at A1\" --prefix = "
        "--relrefdes A1");
    // Its own set of options, apart from that of `object add`. The example above fills it with
    // object CONVEYOR, name K1, description "Belt at A1", prefix "=" and relative designation A1.
    auto record = std::make_shared<CustomerIdOptions>();
    addRecord->add_option("OBJECT", record->object, "the object's name")->required();
    addRecord->add_option("--name", record->customerId.name, "the record's name")->required();
    AddCustomerIdOptions(*addRecord, *record);
    addRecord->callback([&context, record] { AddCustomerId(context, *record); });
}

void AddAspectDataCommands(const HostCommandGroups& groups, CommandContext& context) {
    // One set of options for all three commands below; each callback holds a share in it, so it
    // lasts as long as they do.
    auto options = std::make_shared<AspectDataOptions>();

    auto* designation =
        groups.host->add_subcommand("designation", "absolute reference designations of an aspect");
    designation->require_subcommand(1);
    auto* set = WithExample(
        AddAspectDataCommand(*designation, "set",
                             "set the aspect's absolute designation of TYPE by RULE", *options),
        "orvani host designation set 3 == DOT_SEP ==A1.PC12");
    // The order of these calls is the order on the command line: the example gives aspect 3, type
    // "==", rule DOT_SEP and the text "==A1.PC12".
    set->add_option("TYPE", options->type, "=, ++, +, # or ==")->required();
    set->add_option("RULE", options->rule, "DOT_SEP or NO_SEP")->required();
    set->add_option("TEXT", options->designation, "the designation")->required();
    set->callback([&context, options] {
        HostProject project(context);
        Announce(context, project);
        // The help names the values for TYPE and RULE, but no check is attached to the options. A
        // value the database rejects becomes a usage error, since it came from the command line;
        // other exceptions pass through.
        try {
            project.Database().SetDesignation(project.Aspect(options->aspectId).id, options->type,
                                              options->rule, options->designation);
        } catch (const tarnway::InvalidHostValue& e) {
            throw UsageError(e.what());
        }
    });

    auto* reference =
        groups.host->add_subcommand("reference", "reference paths from an aspect to attributes");
    reference->require_subcommand(1);
    auto* add = WithExample(
        AddAspectDataCommand(*reference, "add",
                             "lead the aspect's PATH to ATTRIBUTE of another aspect", *options),
        "orvani host reference add 3 '$$REF.Parameter.Pump.' 3 Speed");
    // The shell must not expand the "$$" of such a path, which is why the example puts it in
    // single quotes.
    add->add_option("PATH", options->path, "the reference path, up to its last point")->required();
    add->add_option("REFERENCED_ASPECT_ID", options->referencedAspectId,
                    "the aspect whose attribute the path leads to")
        ->required();
    add->add_option("ATTRIBUTE", options->referencedAttribute, "the attribute's name")->required();
    add->callback([&context, options] { AddReference(context, *options); });

    auto* attribute = groups.host->add_subcommand("attribute", "attribute values of an aspect");
    attribute->require_subcommand(1);
    auto* setAttribute =
        WithExample(AddAspectDataCommand(*attribute, "set",
                                         "set the aspect's attribute NAME to VALUE", *options),
                    "orvani host attribute set 3 Speed 1450");
    setAttribute->add_option("NAME", options->attribute, "the attribute's name")->required();
    setAttribute->add_option("VALUE", options->value, "its value")->required();
    // The value is handed on as text: "1450" is not turned into a number here.
    setAttribute->callback([&context, options] {
        HostProject project(context);
        Announce(context, project);
        project.Database().SetAttribute(project.Aspect(options->aspectId).id, options->attribute,
                                        options->value);
    });
}

} // namespace

// `groups.object` must exist already, as `object add` goes there; the groups customerid,
// designation, reference and attribute are made here, directly below `host`.
void AddHostEditCommands(const HostCommandGroups& groups, CommandContext& context) {
    AddObjectCommands(groups, context);
    AddAspectDataCommands(groups, context);
}
