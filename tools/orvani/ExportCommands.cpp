// ExportCommands.cpp - the host's project export and object import as far as Varnel
// takes part: `orvani export TYPE DIR` writes the ID file of the project's aspects of
// one type and calls EOVRNExportObjects; `orvani import FILE` reads such a CSV file
// and makes one aspect per line, calling EOVRNCreate with the line's columns.
#include "Commands.h"

#include "CsvFile.h"
#include "HostAspects.h"
#include "HostCaller.h"
#include "HostProject.h"
#include "Progress.h"
#include "Suite.h"
#include "export/CsvLine.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Module.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

namespace {

// The columns of an import line that EOVRNCreate takes as the object's attributes.
constexpr const char* kAttributeColumns[] = {
    "Name",     "NetNode",  "BusStation", "RNetRNode", "Position", "QDLVersion", "NodeType",
    "Comment",  "Option1",  "Option2",    "Option3",   "Option4",  "Option5",    "Option6",
    "Option7",  "Option8",  "Option9",    "Option10",  "Option11", "Option12",   "Option13",
    "Option14", "Option15", "Data4",      "Data5",     "NodeName", "PCProgItem", "InstanceName"};

// Paths are joined as plain text: "out" with the current folder /work gives "/work/out". Parts
// such as "." and ".." stay as they are, and nothing here checks that the result exists.
std::string Absolute(const std::string& path) {
    return platform::IsAbsolutePath(path)
               ? path
               : platform::CurrentFolder() + platform::kPathSeparator + path;
}

// Both separators count, so "/tmp/export/Circuit.csv" gives "/tmp/export". A bare file name gives
// ".". The separator itself is cut off, so a caller that appends a name must add its own.
std::string FolderOf(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? "." : path.substr(0, cut);
}

// One line of the ID file: the fields as the host's CSV writes them.
std::string IdLine(std::vector<std::string> fields) {
    std::string line;
    for (std::string& field : fields) {
        line += (line.empty() ? "" : ",") + QuoteCsvField(field);
    }
    // The line end is CR LF whatever the platform. The header goes through here too, so header and
    // rows are quoted alike.
    return line + "\r\n";
}

// An empty cancelAfter means the option was not given, which differs from 0, a request to cancel
// right after the header. Test for presence, not for a nonzero value.
struct ExportOptions {
    std::string type;
    std::string folder;
    std::optional<int> cancelAfter;
};

// The export's progress line: the export polls the host's export module after each
// line it writes, and the module tells the host.
std::vector<std::string> g_exportedNames;
// ExportAspects points this at its local Progress object for the call. It and the list of names
// are globals because the watch function takes a bare function pointer, with no argument for a
// context.
Progress* g_exportProgress = nullptr;

// With polls = 3, done is 2 and the name shown is g_exportedNames[1], the second object. A count
// of 0 or 1 shows no name, and a count beyond the list shows an empty one instead of reading past
// its end.
void ShowExportProgress(long polls) {
    // The first poll follows the header line; each later one an object's line.
    const std::size_t done = polls > 1 ? static_cast<std::size_t>(polls - 1) : 0;
    if (g_exportProgress != nullptr) {
        g_exportProgress->Show(done, done > 0 && done <= g_exportedNames.size()
                                         ? g_exportedNames[done - 1]
                                         : std::string());
    }
}

int ExportAspects(const CommandContext& context, ExportOptions options) {
    // This comes before the suite is located, so a mistyped type ends as a usage error with
    // nothing opened. The returned spelling matters later: AspectTypeId compares exactly, and the
    // file names are built from it, so "type_circuit" leads to "Type Circuit.ids".
    options.type = VarnelAspectType(options.type);
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    HostProject project(context);
    AnnounceProject(suite, project.Name());
    const tarnway::HostDatabase& db = project.Database();
    const TwLong typeId = AspectTypeId(db, options.type);
    // The type is looked up before the folder is made, so a refusal leaves no new export folder
    // behind.
    if (typeId == 0) {
        throw Refusal("the host has no aspect type \"" + options.type +
                      "\" yet: create the project first");
    }
    const std::string folder = Absolute(options.folder);
    if (!platform::CreateDirectories(folder)) {
        throw EnvironmentError("cannot create the export folder " + folder);
    }
    // An aspect carries only the id of its object, so the names are gathered once here and looked
    // up for each aspect below.
    std::map<TwLong, std::string> objectNames;
    for (const auto& object : db.Objects(project.Id())) {
        objectNames[object.id] = object.customerId.name;
    }
    std::string ids =
        IdLine({"EOName", "EONameCategory", "AspectDescription", "Number", "AspInstId"});
    g_exportedNames.clear();
    // The lines of the ID file and g_exportedNames must grow together and in the same order,
    // because ShowExportProgress takes the n-th name for the n-th object line.
    for (const auto& aspect : db.Aspects(project.Id())) {
        if (aspect.typeId == typeId) {
            // Number holds the object's id and AspInstId the aspect's. An object with two aspects
            // of this type therefore gives two lines that differ in AspInstId but share EOName and
            // Number.
            ids += IdLine({objectNames[aspect.objectId], "Customer ID", aspect.description,
                           std::to_string(aspect.objectId), std::to_string(aspect.id)});
            g_exportedNames.push_back(objectNames[aspect.objectId]);
        }
    }
    const std::string idFile = folder + platform::kPathSeparator + options.type + ".ids";
    platform::ReplaceFileContent(idFile, ids.data(), ids.size());

    long errors = 0;
    // The host's export module is loaded while it exports; the library polls it.
    if (options.cancelAfter) {
        // The variable is set before the module is loaded, so it is in the environment from the
        // module's start.
        platform::SetEnvironment("ORVANI_CANCEL_AFTER", std::to_string(*options.cancelAfter));
    }
    const std::string module = platform::ExecutableFolder() + platform::kPathSeparator + "Imp.dll";
    HMODULE imp = LoadLibraryA(module.c_str());
    if (imp == nullptr) {
        throw EnvironmentError("cannot load the host's export module " + module + ": " +
                               platform::LastModuleError());
    }
    using WatchFunction = void(void (*)(long));
    // The watch function is optional: when the module does not have it, the pointer is null and
    // the export runs without progress from polls.
    auto* watch = reinterpret_cast<WatchFunction*>(GetProcAddress(imp, "ImpWatchExport"));
    // This is declared outside the block below because the exit code needs it later. The block
    // ends before FreeLibrary, so the caller and the progress display are destroyed while the
    // module is still loaded.
    bool exported = false;
    {
        Progress progress("export " + options.type, g_exportedNames.size());
        g_exportProgress = &progress;
        if (watch != nullptr) {
            watch(ShowExportProgress);
        }
        HostCaller caller(suite, project.Name());
        // ASPTYPEPRES and ASPTYPEID name the same type, once as text and once as the host's
        // number. ID_FILE is the list written above; EXPORT_CONFIG and EXPORT_OBJECTS are passed
        // with empty values.
        exported = caller.Call("EOVRNExportObjects",
                               {"ASPSYS_FOLDER=" + folder + "\\EOVRN", "EXPORT_FOLDER=" + folder,
                                "ASPTYPEPRES=" + options.type, "EXPORT_TYPE=ASPECTS",
                                "ASPTYPEID:=" + std::to_string(typeId),
                                "EXPORT_CONFIG=", "EXPORT_OBJECTS=", "ID_FILE=" + idFile});
        caller.EndSession();
        // The callback is taken back first and the pointer cleared after it, both before progress
        // goes out of scope, so that no poll can reach a destroyed object.
        if (watch != nullptr) {
            watch(nullptr);
        }
        g_exportProgress = nullptr;
        // The count is read only after a TRUE answer and while the caller still exists. After
        // FALSE, errors stays 0 and the function returns kFalse without looking at it.
        if (exported) {
            errors = caller.ResultLong("ERROR_COUNT");
        }
    }
    FreeLibrary(imp);
    std::cout << "EOVRNExportObjects: " << (exported ? "TRUE" : "FALSE") << std::endl;
    if (!exported) {
        return kFalse;
    }
    std::cout << folder << platform::kPathSeparator << options.type << ".csv\n";
    // With ten names listed and an ERROR_COUNT of 2, this prints "2 of 10 aspects not exported"
    // and the command exits with 4.
    if (errors > 0) {
        std::cout << errors << " of " << g_exportedNames.size()
                  << " aspects not exported (the reasons above, from the library)\n";
        return kPartly;
    }
    return kTrue;
}

// The attributes of an import line; the export's data folder ".\" lies in the
// aspect-system folder beside the file.
std::vector<std::string> Attributes(const std::map<std::string, std::size_t>& columns,
                                    const std::vector<std::string>& fields,
                                    const std::string& aspectSystemFolder) {
    std::vector<std::string> attributes;
    // The attributes follow the order of the table, not that of the file. A column the file lacks
    // is skipped, but an empty field is still passed, for example as "Comment=". The fields must
    // be as many as the header's, since the index is not checked here.
    for (const char* name : kAttributeColumns) {
        const auto column = columns.find(name);
        if (column == columns.end()) {
            continue;
        }
        std::string value = fields[column->second];
        // Only a leading ".\" is replaced, and substr(1) keeps its backslash: with the folder
        // "/tmp/export\EOVRN", the value ".\7" becomes "/tmp/export\EOVRN\7". Other values pass
        // unchanged.
        if (std::string(name) == "Data4" && value.rfind(".\\", 0) == 0) {
            value = aspectSystemFolder + value.substr(1);
        }
        attributes.push_back(std::string(name) + "=" + value);
    }
    return attributes;
}

int ImportAspects(const CommandContext& context, const std::string& file) {
    const Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    HostProject project(context);
    tarnway::HostDatabase& db = project.Database();
    const std::string path = Absolute(file);
    // A folder of that name is turned away here too, with the same message as a missing file.
    if (!platform::FileExists(path) || platform::DirectoryExists(path)) {
        throw EnvironmentError("no import file " + path);
    }
    AnnounceProject(suite, project.Name());
    const std::vector<CsvRecord> records = ReadCsvRecords(platform::ReadWholeFile(path));
    std::map<std::string, std::size_t> columns;
    if (!records.empty()) {
        for (std::size_t i = 0; i < records[0].fields.size(); ++i) {
            // When the header repeats a column name, emplace keeps the first position and ignores
            // the later ones.
            columns.emplace(records[0].fields[i], i);
        }
    }
    // This check also catches an empty file, which leaves columns empty. The code below relies on
    // it: records[0] exists, records.size() - 1 cannot wrap around, and columns[name] finds these
    // four names instead of inserting them at position 0.
    for (const char* required : {"EOName", "AspectSystem", "AspectType", "AspectDescription"}) {
        if (columns.count(required) == 0) {
            throw EnvironmentError(path + " is no object import file: it has no column " +
                                   required);
        }
    }
    const std::string aspectSystemFolder = FolderOf(path) + "\\EOVRN";
    // One caller serves all lines, and its session is ended once, after the loop.
    HostCaller caller(suite, project.Name());
    // The project's objects by name, listed once: the first of each name, as the host
    // finds an object by name; an object the import makes joins them.
    std::map<std::string, TwLong> objectIds;
    for (const auto& object : db.Objects(project.Id())) {
        objectIds.emplace(object.customerId.name, object.id);
    }
    int failed = 0;
    int made = 0;
    Progress progress("import", records.size() - 1);
    // Record 0 is the header, so the data starts at 1 and r - 1 is the number of lines already
    // dealt with.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        // This indexes without a check, so it may be used only on a record with as many fields as
        // the header, and only for the four required columns.
        const auto field = [&](const char* name) { return record.fields[columns[name]]; };
        const bool complete = record.fields.size() == records[0].fields.size();
        const std::string line = std::to_string(record.lineNumber);
        progress.Show(r - 1, complete ? field("EOName") : std::string());
        std::string problem;
        // The order of these tests matters. The field count comes first because the later branches
        // call field(): a record of 3 fields under a header of 10 could otherwise be read past its
        // end. Types are compared exactly here, so "circuit", which the export command accepts, is
        // refused in a file.
        if (record.fields.size() != records[0].fields.size()) {
            problem = std::to_string(record.fields.size()) + " fields, the header has " +
                      std::to_string(records[0].fields.size());
        } else if (field("AspectSystem") != "EOVRN") {
            problem = "aspect system \"" + field("AspectSystem") + "\" is not Varnel's";
        } else if (!IsVarnelAspectType(field("AspectType")) ||
                   AspectTypeId(db, field("AspectType")) == 0) {
            problem = "the host has no Varnel aspect type \"" + field("AspectType") + "\"";
        } else if (field("EOName").empty()) {
            problem = "no EOName";
        }
        // A bad line is reported and counted, and the loop goes on. The name is printed only for a
        // complete record, for the same reason as above.
        if (!problem.empty()) {
            ClearProgressLine();
            std::cout << path << ":" << line << ": "
                      << (complete && !field("EOName").empty() ? field("EOName") + " " : "")
                      << "not imported: " << problem << "\n";
            ++failed;
            continue;
        }
        const std::string eoName = field("EOName");
        // The object id starts as 0. It is filled in below for an object that exists; for a new
        // one it stays 0, as the object has no id before AddObjectWithAspect.
        tarnway::NewAspect newAspect{AspectTypeId(db, field("AspectType")), 0, "", "",
                                     field("AspectDescription")};
        const std::vector<std::string> attributes =
            Attributes(columns, record.fields, aspectSystemFolder);
        CreatedAspect aspect;
        if (const auto known = objectIds.find(eoName); known != objectIds.end()) {
            newAspect.objectId = known->second;
            aspect = AddAspectAndCreate(db, caller, project.Id(), newAspect, attributes);
        } else {
            // A new object and its aspect are one change of the host's database.
            const auto [objectId, aspectId] =
                db.AddObjectWithAspect(project.Id(), {eoName, "", "", ""}, newAspect);
            // The new id is recorded before EOVRNCreate is called, so a later line with the same
            // EOName adds its aspect to this object instead of making a second one.
            objectIds.emplace(eoName, objectId);
            aspect = CreateAddedAspect(db, caller, project.Id(), aspectId, newAspect, attributes);
        }
        ClearProgressLine();
        if (aspect.created) {
            std::cout << "line " << line << ": " << eoName << " (" << field("AspectType")
                      << "): aspect " << aspect.id << std::endl;
        } else {
            std::cout << path << ":" << line << ": " << eoName << " (" << field("AspectType")
                      << "): aspect " << aspect.id << " removed again" << std::endl;
        }
        // Every data line ends in exactly one of the two counts: here, or in failed when it was
        // skipped above. A single failure is enough for kPartly, even when no aspect was made.
        aspect.created ? ++made : ++failed;
    }
    caller.EndSession();
    ClearProgressLine();
    std::cout << made << " aspects imported, " << failed << " lines not imported\n";
    return failed == 0 ? kTrue : kPartly;
}

} // namespace

void AddExportCommands(CLI::App& app, CommandContext& context) {
    auto* exportCommand = WithExample(
        app.add_subcommand("export", "export the current project's aspects of TYPE into DIR, as "
                                     "the host's project export does"),
        "orvani export Circuit /tmp/export",
        "The host writes the ID file DIR/TYPE.ids and calls EOVRNExportObjects, which writes "
        "DIR/TYPE.csv and copies each object into the help project DIR/EOVRN; its counts and "
        "errors come back in the host's report (standard error). Exit code 4 when the library "
        "left out aspects.");
    // The parser keeps references to these fields and fills them after this function has returned.
    // The callback holds a copy of the shared pointer, which keeps them alive until then.
    auto options = std::make_shared<ExportOptions>();
    exportCommand
        ->add_option("TYPE", options->type,
                     "the aspect type: Node Control Software, Circuit, Type Circuit, ...")
        ->required();
    exportCommand->add_option("DIR", options->folder, "the export folder")->required();
    exportCommand->add_option("--cancel-after", options->cancelAfter,
                              "the user cancels after N lines (0: right after the header)");
    exportCommand->callback(
        [&context, options] { context.exitCode = ExportAspects(context, *options); });

    auto* importCommand = WithExample(
        app.add_subcommand("import", "import an exported CSV file into the current project, as "
                                     "the host's object import does"),
        "orvani --project PLANT2 import /tmp/export/Circuit.csv",
        "One aspect a line: the host makes the object when the project has none of that name, "
        "adds the aspect and calls EOVRNCreate with the line's columns as attributes. A line "
        "that cannot be imported is named (FILE:LINE) with its reason, and the rest go on; "
        "exit code 4 when any line was left out.");
    // This is shared for the same reason as the export options: the parser writes to the string
    // after this function has returned.
    auto file = std::make_shared<std::string>();
    importCommand->add_option("FILE", *file, "the CSV file an export wrote")->required();
    importCommand->callback([&context, file] { context.exitCode = ImportAspects(context, *file); });
}
