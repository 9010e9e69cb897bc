// HostListCommands.cpp - `orvani host` commands that show the host data, as listings
// (Listing.h): a table with a header, tab-separated for a program, or JSON.
#include "HostCommands.h"
#include "HostProject.h"
#include "Listing.h"

#include <CLI/CLI.hpp>
#include <map>
#include <memory>

namespace {

// Gathers the names by id in one query, so that the listings can turn the ids in their rows into
// names without asking the database for each row.
std::map<TwLong, std::string> ObjectNames(const HostProject& project) {
    std::map<TwLong, std::string> names;
    for (const auto& object : project.Database().Objects(project.Id())) {
        names[object.id] = object.customerId.name;
    }
    return names;
}

// The same for aspect types, which are not limited to the project: its id plays no part in the
// query.
std::map<TwLong, std::string> TypeNames(const HostProject& project) {
    std::map<TwLong, std::string> names;
    for (const auto& type : project.Database().AspectTypes()) {
        names[type.id] = type.typeName;
    }
    return names;
}

// A table, or with --json the same rows as objects named after its columns, in
// lower case, under `key`, beside the project's name.
void Print(const HostProject& project, const char* key, const Table& table, ListingFormat format) {
    // Everything but JSON goes to PrintTable, which gets the format along, `automatic` included.
    if (format != ListingFormat::json) {
        PrintTable(table, format);
        return;
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : table.rows) {
        nlohmann::json object = nlohmann::json::object();
        // Stops at the shorter of the two, so a row with fewer cells than columns simply lacks the
        // last keys.
        for (std::size_t i = 0; i < table.columns.size() && i < row.size(); ++i) {
            std::string name = table.columns[i];
            for (char& c : name) {
                // Only A to Z are changed, whatever the locale: "RELREFDES" becomes the key
                // "relrefdes".
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            }
            // Ids are numbers; the texts stay texts, also when they look like numbers.
            const bool number = name == "id" || name == "parentid" || name == "aspectid";
            // The ID cell "12" becomes the number 12, while a description "1450" stays the text
            // "1450". An empty id cell stays an empty text, because std::stoll would throw on it.
            object[name] = number && !row[i].empty() ? nlohmann::json(std::stoll(row[i]))
                                                     : nlohmann::json(row[i]);
        }
        rows.push_back(object);
    }
    PrintJson({{"project", project.Name()}, {key, rows}});
}

Table Objects(const HostProject& project) {
    Table table{{"ID", "PARENT", "NAME", "DESCRIPTION", "PREFIX", "RELREFDES"}, {}};
    // Gathered in full before the rows are built, since a child may come before its parent in the
    // list.
    auto names = ObjectNames(project);
    for (const auto& object : project.Database().Objects(project.Id())) {
        const auto& id = object.customerId;
        table.rows.push_back({std::to_string(object.id),
                              object.parentId ? names[object.parentId] : "", id.name,
                              id.description, id.prefix, id.relRefDes});
    }
    return table;
}

// Takes the object's name as well, so it does not fit the function pointer of AddListing; the
// `object show` command calls it itself.
Table CustomerIds(const HostProject& project, const std::string& name) {
    Table table{{"NAME", "DESCRIPTION", "PREFIX", "RELREFDES"}, {}};
    for (const auto& id : project.Database().CustomerIds(project.Object(name).id)) {
        table.rows.push_back({id.name, id.description, id.prefix, id.relRefDes});
    }
    return table;
}

Table Aspects(const HostProject& project) {
    // ShowAspect relies on this order: it reads the id from cell 0, the type from cell 1 and the
    // object from cell 2. A column moved here has to be moved there too.
    Table table{{"ID", "TYPE", "OBJECT", "PREFIX", "RELREFDES", "DESCRIPTION", "STATUS"}, {}};
    auto types = TypeNames(project);
    auto objects = ObjectNames(project);
    for (const auto& aspect : project.Database().Aspects(project.Id())) {
        // The row of the database holds only ids for type and object. An id without a name leaves
        // its cell empty.
        table.rows.push_back({std::to_string(aspect.id), types[aspect.typeId],
                              objects[aspect.objectId], aspect.prefix, aspect.relRefDes,
                              aspect.description, aspect.status});
    }
    return table;
}

// One aspect's row, then its designations, references and attributes, a row each:
// KIND and three values.
Table AspectData(const HostProject& project, TwLong aspectId) {
    // The headings fit each kind in their own way: a designation has its type, rule and text
    // there, a reference its path, the aspect's id and the attribute.
    Table table{{"KIND", "NAME", "VALUE", "MORE"}, {}};
    const auto& db = project.Database();
    const tarnway::AspectRow aspect = project.Aspect(aspectId);
    for (const auto& designation : db.Designations(aspect.id)) {
        table.rows.push_back(
            {"designation", designation.type, designation.rule, designation.designation});
    }
    for (const auto& reference : db.References(aspect.id)) {
        table.rows.push_back({"reference", reference.path,
                              std::to_string(reference.referencedAspectId),
                              reference.attributeName});
    }
    for (const auto& attribute : db.Attributes(aspect.id)) {
        // The last cell is filled with an empty text, so that the row has as many cells as the
        // header.
        table.rows.push_back({"attribute", attribute.name, attribute.value, ""});
    }
    return table;
}

// As JSON the aspect is one object with its data nested in it; in the other formats it is one or
// two tables, since its row and its data have different columns.
void ShowAspect(const HostProject& project, TwLong aspectId, ListingFormat format) {
    const tarnway::AspectRow aspect = project.Aspect(aspectId);
    Table row = Aspects(project);
    // Keeps only the wanted row of the full listing, which already has the names of type and
    // object. Whole cells are compared: for aspect 3 the row "3" stays and "31" goes.
    std::erase_if(row.rows, [&](const auto& r) { return r[0] != std::to_string(aspect.id); });
    const auto& db = project.Database();
    if (format == ListingFormat::json) {
        nlohmann::json designations = nlohmann::json::array();
        for (const auto& d : db.Designations(aspect.id)) {
            designations.push_back(
                {{"type", d.type}, {"rule", d.rule}, {"designation", d.designation}});
        }
        nlohmann::json references = nlohmann::json::array();
        for (const auto& r : db.References(aspect.id)) {
            references.push_back({{"path", r.path},
                                  {"aspectId", r.referencedAspectId},
                                  {"attribute", r.attributeName}});
        }
        // An object keyed by attribute name, not an array: should a name occur twice, the later
        // value replaces the earlier one.
        nlohmann::json attributes = nlohmann::json::object();
        for (const auto& a : db.Attributes(aspect.id)) {
            attributes[a.name] = a.value;
        }
        // at() throws when the listing has no row for this aspect, where [0] would read past the
        // end.
        const auto& fields = row.rows.at(0);
        // Built from the typed fields, so the ids are numbers without the conversion that Print
        // needs. Only type and object come from the table row, because the aspect itself holds
        // just their ids.
        PrintJson({{"project", project.Name()},
                   {"aspect",
                    {{"id", aspect.id},
                     {"type", fields[1]},
                     {"object", fields[2]},
                     {"prefix", aspect.prefix},
                     {"relrefdes", aspect.relRefDes},
                     {"description", aspect.description},
                     {"status", aspect.status},
                     {"designations", designations},
                     {"references", references},
                     {"attributes", attributes}}}});
        return;
    }
    PrintTable(row, format);
    const Table data = AspectData(project, aspectId);
    // An aspect without designations, references and attributes gets no second table, not even its
    // header.
    if (!data.rows.empty()) {
        PrintTable(data, format);
    }
}

// Lists every type the database returns, not just those the project uses; `project` only gives
// access to the database.
Table AspectTypes(const HostProject& project) {
    Table table{{"ID", "SYSTEM", "TYPE", "DESCRIPTION", "PRESENTATION"}, {}};
    for (const auto& type : project.Database().AspectTypes()) {
        table.rows.push_back({std::to_string(type.id), type.system, type.typeName, type.description,
                              type.presentation});
    }
    return table;
}

// In the order the host made them.
Table Registrations(const HostProject& project) {
    Table table{{"TYPE", "COMMAND", "VIEW"}, {}};
    // A registration holds the id of its aspect type; the listing shows the type's name instead.
    auto types = TypeNames(project);
    for (const auto& registration : project.Database().Registrations()) {
        table.rows.push_back(
            {types[registration.aspectTypeId], registration.command, registration.view});
    }
    return table;
}

// A command that lists what the suite's project holds.
void AddListing(CLI::App& parent, const char* name, const char* description, const char* key,
                const std::string& example, CommandContext& context,
                Table (*list)(const HostProject&)) {
    // The options write here during parsing and the callback reads it later, so the two share it
    // beyond the end of this function.
    auto format = std::make_shared<ListingFormat>(ListingFormat::automatic);
    auto* command = WithExample(parent.add_subcommand(name, description), example,
                                std::string("JSON: {\"project\", \"") + key +
                                    "\": [one object a row, its keys the columns in lower "
                                    "case]}.");
    AddListingOptions(*command, *format);
    // The project is opened only when the command runs, so that building the command line or
    // showing the help needs none. `key` is kept as a bare pointer, so callers must pass a text
    // that lasts, such as a literal.
    command->callback([&context, list, key, format] {
        const HostProject project(context);
        Print(project, key, list(project), *format);
    });
}

} // namespace

// For these four the JSON key equals the command's name: `orvani host aspects --json` prints its
// rows under "aspects".
void AddHostListCommands(const HostCommandGroups& groups, CommandContext& context) {
    AddListing(*groups.host, "objects", "list the project's engineering objects", "objects",
               "orvani host objects", context, Objects);
    AddListing(*groups.host, "aspects", "list the project's aspects with their status", "aspects",
               "orvani host aspects\norvani host aspects --json", context, Aspects);
    AddListing(*groups.host, "aspecttypes", "list the aspect types the host knows", "aspecttypes",
               "orvani host aspecttypes", context, AspectTypes);
    AddListing(*groups.host, "registrations",
               "list the command/view registrations: aspect type, command, view", "registrations",
               "orvani host registrations | grep CIRCUIT", context, Registrations);

    // The two `show` commands take an argument that their output depends on, so they are built by
    // hand here and not through AddListing.
    auto name = std::make_shared<std::string>();
    auto objectFormat = std::make_shared<ListingFormat>(ListingFormat::automatic);
    auto* showObject = WithExample(
        groups.object->add_subcommand("show", "list the \"Customer ID\" records of object NAME"),
        "orvani host object show CONVEYOR",
        "JSON: {\"project\", \"customerids\": [{\"name\", \"description\", \"prefix\", "
        "\"relrefdes\"}]}.");
    showObject->add_option("NAME", *name, "the object's name")->required();
    AddListingOptions(*showObject, *objectFormat);
    showObject->callback([&context, name, objectFormat] {
        const HostProject project(context);
        // The key differs from the command's name: the rows are the object's records, not objects.
        Print(project, "customerids", CustomerIds(project, *name), *objectFormat);
    });

    auto aspectId = std::make_shared<TwLong>();
    auto aspectFormat = std::make_shared<ListingFormat>(ListingFormat::automatic);
    auto* showAspect = WithExample(
        groups.aspect->add_subcommand(
            "show", "show an aspect with its designations, references and attributes"),
        "orvani host aspect show 3",
        "JSON: {\"project\", \"aspect\": {\"id\", \"type\", \"object\", \"prefix\", "
        "\"relrefdes\", \"description\", \"status\", \"designations\": [{\"type\", \"rule\", "
        "\"designation\"}], \"references\": [{\"path\", \"aspectId\", \"attribute\"}], "
        "\"attributes\": {NAME: VALUE}}}.");
    showAspect->add_option("ID", *aspectId, "the aspect's id (orvani host aspects)")->required();
    AddListingOptions(*showAspect, *aspectFormat);
    showAspect->callback([&context, aspectId, aspectFormat] {
        // The temporary project lives until the end of the whole statement, and so through all of
        // ShowAspect.
        ShowAspect(HostProject(context), *aspectId, *aspectFormat);
    });
}
