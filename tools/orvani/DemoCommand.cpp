// DemoCommand.cpp - `orvani demo`: a tour of the system in a fresh suite. It runs
// the same command lines a person would type, and shows each one first.
#include "Commands.h"

#include "ProjectMap.h"
#include "ShellWords.h"
#include "Suite.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include "tarnway/HostDatabase.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <tuple>

namespace {

// Plays a scripted tour through the program's own command-line entry point: RunDemo prints a
// heading for each step, Run shows and executes a command, and Shell shows the shell lines whose
// work the code then does itself. Names and aspect ids that earlier commands produced are read
// back from the project's mapping file. The order of steps matters, since later ones use the
// objects, charts and settings of earlier ones. Only a failed setup or a failed creation of the
// first project ends the tour early; other exit codes are printed and passed over.
void Step(const std::string& text) {
    std::cout << "\n== " << text << "\n";
}

// Shows the command line as a shell takes it, then runs it; the exit code, also shown
// when it is not 0. The suite is the one ORVANI_SUITE names (the tour exports it
// first), so that the lines shown can be pasted into a shell as they are.
int Run(const std::string& suite, const std::vector<std::string>& arguments) {
    std::cout << "\n$ orvani";
    for (const auto& argument : arguments) {
        std::cout << ' ' << QuoteShellWord(argument);
    }
    // Flushed, so that the command line is out before the command writes to any other stream.
    std::cout << std::endl;
    // The suite is passed explicitly but not shown; a person who pastes the line gets it from
    // ORVANI_SUITE instead.
    std::vector<std::string> line = {"--suite", suite};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const int exitCode = RunCommandLine(line);
    if (exitCode != 0) {
        std::cout << "(exit code " << exitCode << ")" << std::endl;
    }
    return exitCode;
}

// A step a person does in a shell, not with orvani: shown as the shell line that does
// it, and done here the same way.
void Shell(const std::string& line) {
    // Only prints. The caller does the work in C++, so a change to either the shown line or the
    // code beside it needs the same change in the other.
    std::cout << "\n$ " << line << std::endl;
}

// Walks the tree depth first, with `folder` as the real path and `shown` as the path to print. For
// a file b in subfolder a, the call with "./" recurses with "./a/" and records "./a/b". Folders
// themselves are not recorded, so an empty one leaves no trace, as with -type f.
void CollectFiles(const std::string& folder, const std::string& shown,
                  std::vector<std::string>& files) {
    for (const auto& name : platform::FindFiles(folder + "\\*")) {
        const std::string path = folder + platform::kPathSeparator + name;
        if (platform::DirectoryExists(path)) {
            CollectFiles(path, shown + name + "/", files);
        } else {
            files.push_back(shown + name);
        }
    }
}

// Every file below `folder`, one per line, named from `folder` on, as
// `(cd FOLDER && find . -type f | LC_ALL=C sort)` lists them.
void ListFiles(const std::string& folder) {
    Shell("(cd " + QuoteShellWord(folder) + " && find . -type f | LC_ALL=C sort)");
    std::vector<std::string> files;
    CollectFiles(folder, "./", files);
    // Sorted once over the complete paths, since the walk yields them folder by folder. The plain
    // string comparison goes by bytes, as LC_ALL=C does.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::cout << file << "\n";
    }
}

// A file as `cat` shows it.
void ShowFile(const std::string& path) {
    Shell("cat " + QuoteShellWord(path));
    const auto content = platform::ReadWholeFile(path);
    // Written as it stands: no line end is added when the file has none.
    std::cout << std::string(content.begin(), content.end());
}

// How many command/view pairs each aspect type registered, as the shell counts them.
void ShowRegistrations(const SuiteSettings& settings) {
    Shell(
        "orvani host registrations --format tsv | tail -n +2 | cut -f1 | LC_ALL=C sort | uniq -c");
    const auto host = tarnway::HostDatabase::Open(settings.hostDatabase);
    // Registrations carry only the type's id, so the names are gathered first. The shell line gets
    // the name from the first column.
    std::map<TwLong, std::string> typeNames;
    for (const auto& type : host.AspectTypes()) {
        typeNames[type.id] = type.typeName;
    }
    // An ordered map, so the types come out in the order the shell line's sort gives them.
    std::map<std::string, int> counts;
    for (const auto& registration : host.Registrations()) {
        ++counts[typeNames[registration.aspectTypeId]];
    }
    for (const auto& [type, count] : counts) {
        char line[64];
        // The layout of uniq -c: the count right-aligned in seven columns and a space, so 12 is
        // printed after five blanks. The type name is streamed separately and so is not bound by
        // the buffer's size.
        std::snprintf(line, sizeof line, "%7d ", count);
        std::cout << line << type << "\n";
    }
}

// The first object of a Varnel type (1 nodes, 2 circuits) the project's mapping file
// records: its Varnel name and the host aspect it belongs to.
struct MappedObject {
    std::string name;
    std::int32_t aspectTypeId = 0;
    std::int32_t aspectId = 0;
};

MappedObject FirstMapped(const SuiteSettings& settings, const std::string& project,
                         std::int32_t typeNo) {
    for (const auto& record : ReadProjectMap(settings, project)) {
        // Records without a host aspect are passed over, because the callers need the aspect id
        // for their calls.
        if (record->m_lAspTypeNo == typeNo && record->m_lAspInstId != 0) {
            return {record->m_strName, record->m_lAspTypeId, record->m_lAspInstId};
        }
    }
    // An empty name and aspect id 0 stand for no match.
    return {};
}

// Update Parameter on the circuit: host data for each kind of reference, the type
// circuit's reference symbols, the call, the log it writes and the values now in the
// chart.
void RunUpdateParameter(const std::string& where, const Suite& suite, const std::string& project) {
    // The host assigns aspect ids while the tour runs, so the id is read back from the map rather
    // than written into the script.
    const MappedObject circuit = FirstMapped(suite.Settings(), project, 2);
    const std::string aspect = std::to_string(circuit.aspectId);
    Step("The host's data on circuit " + circuit.name + " (aspect " + aspect +
         "): a \"Customer ID\" for its prefix and designation, a function designation, a "
         "parameter reference and its attribute");
    Run(where, {"host", "customerid", "add", "CONVEYOR", "--name", "K1", "--desc", "Belt at A1",
                "--prefix", "=", "--relrefdes", "A1"});
    Run(where, {"host", "designation", "set", aspect, "=", "NO_SEP", "=PLANTM1"});
    // The reference text followed by the attribute name gives "$$REF.Parameter.Pump.Speed", the
    // value that SPEED_REF has in type circuit TANK. The attribute Speed set next, 1450, is stored
    // on the same aspect that the reference points to.
    Run(where, {"host", "reference", "add", aspect, "$$REF.Parameter.Pump.", aspect, "Speed"});
    Run(where, {"host", "attribute", "set", aspect, "Speed", "1450"});
    Run(where, {"host", "aspect", "show", aspect});

    // The log goes to the suite, where the tour shows it.
    const std::string temp = where + platform::kPathSeparator + "temp";
    Shell("mkdir -p " + QuoteShellWord(temp) + " && export TEMP=" + QuoteShellWord(temp));
    // The folder and TEMP have to be in place before the call below, because the log is then read
    // from this folder. TEMP stays changed for the rest of the tour.
    platform::CreateDirectories(temp);
    platform::SetEnvironment("TEMP", temp);
    Step("Update Parameter on circuit " + circuit.name +
         ": each reference symbol of its type-circuit instances gets its value from the host");
    Run(where,
        {"call", "EOVRNUpdateParameter", "ASPTYPEID:=" + std::to_string(circuit.aspectTypeId),
         "ASPINSTID:=" + aspect, "VIEWNAME=FUNCTION_CHART", "--yes"});
    const std::string log = temp + platform::kPathSeparator + "parqdl.log";
    Step("The parameter log it wrote, " + log);
    ShowFile(log);
    Step("The values now in the chart of circuit " + circuit.name);
    Run(where, {"chart", "show", "circuit", circuit.name});
}

// The object of `name` the project's mapping file records.
MappedObject Mapped(const SuiteSettings& settings, const std::string& project,
                    const std::string& name) {
    // Matches by name alone, whatever the type. If two records share a name, the first in the map
    // wins.
    for (const auto& record : ReadProjectMap(settings, project)) {
        if (record->m_strName == name && record->m_lAspInstId != 0) {
            return {record->m_strName, record->m_lAspTypeId, record->m_lAspInstId};
        }
    }
    return {};
}

// The node chart as a picture in the suite's folder, named for the step.
void DrawNodeChart(const std::string& where, const std::string& node, const std::string& step) {
    // The step in the file name keeps the pictures apart: the tour draws the same node three
    // times, after-locate, after-drag and after-generate-db, and each stays in the folder.
    Run(where, {"chart", "draw", "node", node, "-o", where + platform::kPathSeparator + node + "-" + step + ".svg"});
}

// Generate DB on a DB section with two DB elements: the nodes' and the section's
// control designations say which node owns the section; the DB type circuit
// instances appear in that node's chart, the map records them, and Initialize takes
// them out again.
void RunGenerateDB(const std::string& where, const Suite& suite, const std::string& project) {
    Step("A DB section DATA with the DB elements TEMP and PRESS, each with a \"Customer ID\"");
    for (const char* object : {"DATA", "TEMP", "PRESS"}) {
        Run(where, {"host", "object", "add", object, "--parent", project});
    }
    Run(where, {"aspect", "add", "DATA", "DBSection", "--desc", "Mixer data"});
    Run(where, {"aspect", "add", "TEMP", "DBElement", "--desc", "Temp"});
    Run(where, {"aspect", "add", "PRESS", "DBElement", "--desc", "(Press)"});
    Run(where, {"host", "customerid", "add", "TEMP", "--name", "K1"});
    Run(where, {"host", "customerid", "add", "PRESS", "--name", "K2"});

    // The node is looked up by type because its name was generated and is not known to the script.
    // DATA, TEMP, PRESS and DOSER are looked up by name, which relies on their Varnel names being
    // equal to their object names. These lookups must follow the aspect add commands that put the
    // records into the map.
    const MappedObject node = FirstMapped(suite.Settings(), project, 1);
    const MappedObject section = Mapped(suite.Settings(), project, "DATA");
    const auto id = [](const MappedObject& object) { return std::to_string(object.aspectId); };
    Step("Control designations: node " + node.name +
         " ==A1 (DOSER ==A2), the section "
         "==A1.DB and its elements below it: " +
         node.name + " owns the section");
    Run(where, {"host", "designation", "set", id(node), "==", "DOT_SEP", "==A1"});
    // The second node gets a designation that does not lead to the section: ==A1.DB begins with
    // ==A1 but not with ==A2.
    Run(where, {"host", "designation", "set", id(Mapped(suite.Settings(), project, "DOSER")),
                "==", "DOT_SEP", "==A2"});
    Run(where, {"host", "designation", "set", id(section), "==", "DOT_SEP", "==A1.DB"});
    Run(where, {"host", "designation", "set", id(Mapped(suite.Settings(), project, "TEMP")),
                "==", "DOT_SEP", "==A1.DB.E1"});
    Run(where, {"host", "designation", "set", id(Mapped(suite.Settings(), project, "PRESS")),
                "==", "DOT_SEP", "==A1.DB.E2"});
    Step("Quendal: the DB elements' type circuits get a reference symbol");
    // Defined before Generate DB so that the instances it places have a reference to fill: NAME
    // starts empty and NAME_REF names the Customer ID name, K1 for TEMP and K2 for PRESS. LIMIT
    // has no _REF partner and keeps its plain value.
    Run(where, {"chart", "define", "TEMP", "NAME=", "NAME_REF=$$REF.Customer ID.Name", "LIMIT=80"});
    Run(where, {"chart", "define", "PRESS", "NAME=", "NAME_REF=$$REF.Customer ID.Name"});

    // Used for both Generate DB and Initialize, so that the second call clears exactly the section
    // and view the first one filled.
    const std::string aspect[] = {"ASPTYPEID:=" + std::to_string(section.aspectTypeId),
                                  "ASPINSTID:=" + id(section), "VIEWNAME=NODE_FUNCTION_CHART"};
    Step("Generate DB on DATA: one DB type circuit instance per DB element in the chart of " +
         node.name + ", named and valued from the host, and recorded in the map");
    Run(where, {"call", "EOVRNGenerateDB", aspect[0], aspect[1], aspect[2], "--yes"});
    Run(where, {"chart", "show", "node", node.name});
    DrawNodeChart(where, node.name, "after-generate-db");
    Run(where, {"map", "show"});
    Step("Initialize on DATA takes the instances out of the chart and clears the records");
    Run(where, {"call", "EOVRNInitialize", aspect[0], aspect[1], aspect[2], "--yes"});
    Run(where, {"chart", "show", "node", node.name});
}

int RunDemo(const std::string& folder) {
    // Without a folder the suite goes into a subfolder of a new temporary folder, so a second tour
    // does not meet the first one's files.
    const std::string where =
        folder.empty() ? platform::CreateTemporaryFolder("orvani-demo-") + platform::kPathSeparator + "suite"
                       : folder;
    Step("Lay out an installation: environment folder, host database, project root; "
         "the commands after it find it through ORVANI_SUITE");
    // Everything later needs the suite, so a failure here ends the tour. The same goes for
    // creating the project below.
    if (Run(where, {"setup", where}) != 0) {
        return 1;
    }
    // Shown for the reader only; this process does not set the variable, as Run passes --suite
    // with each command.
    Shell("export ORVANI_SUITE=" + QuoteShellWord(where));
    const std::string project = "PLANT";
    Step("Make project " + project +
         ": the host's project and object, the aspect types and "
         "commands the library registers, the Varnel project behind Project TMX Defaults");
    if (Run(where, {"project", "create", project}) != 0) {
        return 1;
    }
    // Made only now, after setup has laid out the folder it is opened on.
    const Suite suite(where);
    const std::string projectFolder = suite.Settings().projectRoot + platform::kPathSeparator + project;

    Step("The host's engineering objects");
    for (const char* object : {"PUMP", "CONVEYOR", "TANK", "DOSER"}) {
        Run(where, {"host", "object", "add", object, "--parent", project});
    }

    Step("A node with a generated name: GenerateNodeName 1 and LastNodeNumber 6 in " + project +
         ".INI");
    const std::string options = projectFolder + platform::kPathSeparator + project + ".INI";
    Shell("printf '[EOOptions]\\nGenerateNodeName=1\\n[EOGenerateName]\\nLastNodeNumber=6\\n' >> " +
          QuoteShellWord(options));
    // The profile call sets one key inside its section and replaces a value already there, so the
    // later write of 0 switches the same key off again.
    WritePrivateProfileStringA("EOOptions", "GenerateNodeName", "1", options.c_str());
    WritePrivateProfileStringA("EOGenerateName", "LastNodeNumber", "6", options.c_str());
    // Has to run while GenerateNodeName is 1. The node's name then differs from its object's,
    // which is why the steps below find the node through FirstMapped.
    Run(where, {"aspect", "add", "PUMP", "Node Control Software", "--desc", "pump control"});

    Step("A circuit and a type circuit named after their objects");
    Run(where, {"aspect", "add", "CONVEYOR", "Circuit", "--desc", "belt drive", "--prefix", "=",
                "--relrefdes", "A1"});
    Run(where, {"aspect", "add", "TANK", "Type Circuit", "--desc", "level control"});

    Step("A node imported with its attributes and data files");
    const std::string data = where + platform::kPathSeparator + "import" + platform::kPathSeparator + "DOSER";
    Shell("mkdir -p " + QuoteShellWord(data) +
          " && for f in DOSER.aax DOSER.TIX DOSER.bax DOSER.CFX; do printf data > " +
          QuoteShellWord(data) + "/$f; done");
    // The folder and its four files have to exist before the aspect is added, because Data4 hands
    // their path to the import.
    platform::CreateDirectories(data);
    for (const char* file : {"DOSER.aax", "DOSER.TIX", "DOSER.bax", "DOSER.CFX"}) {
        // Four bytes, without the terminating null, to match what printf data writes.
        platform::ReplaceFileContent(data + platform::kPathSeparator + file, "data", 4);
    }
    Shell("sed -i 's/^GenerateNodeName=1/GenerateNodeName=0/' " + QuoteShellWord(options));
    // Switched off before the import so that the node keeps the name given by its Name attribute;
    // RunGenerateDB later looks it up as DOSER.
    WritePrivateProfileStringA("EOOptions", "GenerateNodeName", "0", options.c_str());
    Run(where, {"aspect", "add", "DOSER", "Node Control Software", "--desc", "dosing", "--attr",
                "Name=DOSER", "--attr", "NetNode=3,12", "--attr", "BusStation=1", "--attr",
                "Comment=imported", "--attr", "Data4=" + data});

    Step("A second node that would get a name already mapped is refused");
    // Expected to fail: the name DOSER is in the map since the step before. Run prints the exit
    // code and the tour goes on.
    Run(where, {"aspect", "add", "DOSER", "Node Control Software", "--desc", "again"});

    Step("Quendal: the type circuit's symbols, reference symbols of each kind among them");
    // The symbols come in pairs: an empty one such as NAME, and NAME_REF with the reference that
    // says which host data fills it. LEVEL has no such partner and is a plain value of 5.
    // RunUpdateParameter later supplies the data behind these references.
    Run(where, {"chart", "define", "TANK", "LEVEL=5", "NAME=", "NAME_REF=$$REF.Customer ID.Name",
                "DESC=", "DESC_REF=$$REF.Customer ID.Description",
                "FUNC=", "FUNC_REF=$$REF.= Function Structure.ABS",
                "sinstance=", "sinstance_REF=$$REF.== TMX-Structure.ABS",
                "SPEED=", "SPEED_REF=$$REF.Parameter.Pump.Speed"});
    Step("Quendal: the type circuit placed twice in the circuit's chart");
    // Two ways to give an instance its own value: the first gets LEVEL 9 while it is placed, the
    // second is placed without one and set to 12 afterwards. Both are also the instances whose
    // references Update Parameter fills later.
    Run(where, {"chart", "place", "CONVEYOR", "TANK", "--name", "(K1_Tank_1)", "LEVEL=9"});
    Run(where, {"chart", "place", "CONVEYOR", "TANK", "--name", "(K1_Tank_2)"});
    Run(where, {"chart", "set", "circuit", "CONVEYOR", "(K1_Tank_2)", "LEVEL=12"});
    Run(where, {"chart", "show", "circuit", "CONVEYOR"});
    // Two nodes are mapped by now. The tour relies on the first being the one with the generated
    // name, since RunGenerateDB gives this node and DOSER different designations.
    const MappedObject node = FirstMapped(suite.Settings(), project, 1);
    Step("Quendal: the circuit placed in the chart of node " + node.name + " at PC program 3");
    Run(where, {"chart", "locate", node.name, "CONVEYOR", "PC3", "--name", "K1_Belt"});
    Run(where, {"chart", "show", "node", node.name});
    DrawNodeChart(where, node.name, "after-locate");

    Step("Two circuits dragged from the host onto the chart of node " + node.name +
         " at x = 150, PC program 2: the first at PC2, the next at PC2.1 in sequence");
    // The tuples all deduce to the same type, which a loop over a braced list needs; a field of
    // another type in just one of them would not compile.
    for (const auto& [object, description, customer, designation] :
         {std::tuple{"VALVE", "Valve", "K2", "A2"}, std::tuple{"MIXER", "Mixer", "K3", "A3"}}) {
        Run(where, {"host", "object", "add", object, "--parent", project});
        Run(where, {"aspect", "add", object, "Circuit", "--desc", description, "--prefix", "=",
                    "--relrefdes", designation});
        Run(where, {"host", "customerid", "add", object, "--name", customer, "--prefix", "=",
                    "--relrefdes", designation});
        // Each circuit gets its symbols before the drag, which places both in the chart.
        Run(where, {"chart", "define", object, "--circuit", "finstance="});
    }
    // PC programs are columns 100 points wide, so x = 150 lies in the second one, from 100 to 200.
    Run(where, {"drag", "--node", node.name, "--at", "150,40", "VALVE", "MIXER"});
    Run(where, {"chart", "show", "node", node.name});
    DrawNodeChart(where, node.name, "after-drag");

    const std::string aspect[] = {"ASPTYPEID:=" + std::to_string(node.aspectTypeId),
                                  "ASPINSTID:=" + std::to_string(node.aspectId)};
    Step("The host prints the documents of node " + node.name + " through Quendal");
    Run(where, {"call", "EOVRNPrint", aspect[0], aspect[1], "VIEWNAME=DOCUMENTS"});
    const std::string printouts = suite.Settings().environment + platform::kPathSeparator + "printouts.txt";
    // Shown only if the print call has left the file; otherwise the tour goes on without it.
    if (platform::FileExists(printouts)) {
        ShowFile(printouts);
    }
    Step("The host opens the function chart of node " + node.name +
         ": Varnel shows it and the library takes drops on it;\n   "
         "printing now leaves the open chart to Quendal's own print");
    Run(where, {"call", "EOVRNOpen", aspect[0], aspect[1], "VIEWNAME=NODE_FUNCTION_CHART"});
    Run(where, {"call", "EOVRNPrint", aspect[0], aspect[1], "VIEWNAME=DOCUMENTS"});

    // Runs after the type circuit has been defined and placed, because it fills the references of
    // those instances.
    RunUpdateParameter(where, suite, project);
    RunGenerateDB(where, suite, project);

    Step("The project's mapping records");
    Run(where, {"map", "show"});

    Step("The files in the project tree");
    ListFiles(projectFolder);

    Step("The host's command/view registrations per aspect type");
    ShowRegistrations(suite.Settings());

    Step("Export the plant's nodes, circuits and type circuits: the host writes an ID file "
         "per type, the library a CSV file and copies the objects into the help project EOVRN");
    const std::string exportFolder = where + platform::kPathSeparator + "export";
    // One list for both export and import: the import below builds its file names from it, for
    // example "Type Circuit.csv", so the two loops have to cover the same types.
    const char* exportedTypes[] = {"Node Control Software", "Circuit", "Type Circuit"};
    for (const char* type : exportedTypes) {
        Run(where, {"--project", project, "export", type, exportFolder});
    }
    ListFiles(exportFolder);

    const std::string copy = "PLANT2";
    Step("Re-import into a new project " + copy +
         ": one aspect per CSV line, EOVRNCreate with the line's columns (Data5 EXPORT copies "
         "each object back out of the help project)");
    Run(where, {"project", "create", copy});
    for (const char* type : exportedTypes) {
        // There are two projects from here on, so the commands that work inside one name it
        // explicitly.
        Run(where, {"--project", copy, "import", exportFolder + platform::kPathSeparator + type + ".csv"});
    }
    Run(where, {"--project", copy, "map", "show"});
    ListFiles(suite.Settings().projectRoot + platform::kPathSeparator + copy);

    std::cout << "\nThe suite stays in " << where
              << "; look around with\n  export ORVANI_SUITE=" << QuoteShellWord(where)
              << "\n  orvani project list\n  orvani host aspects\n"
              << "  orvani map show\n";
    // Success whatever the later steps returned, since one of them is a refusal that the tour
    // shows on purpose.
    return 0;
}

} // namespace

void AddDemoCommand(CLI::App& app, CommandContext& context) {
    auto* demo = WithExample(
        app.add_subcommand("demo", "a tour of the system in a fresh suite"),
        "orvani demo\norvani demo /tmp/tour",
        "Each step shows the command line that does it, as a shell takes it: paste the lines "
        "that begin with $ into a shell to do the tour yourself. A command that does not exit "
        "with 0 is followed by its exit code.");
    // Owned jointly with the callback, because the parser writes DIR into it and calls RunDemo
    // after this function has returned.
    auto folder = std::make_shared<std::string>();
    demo->add_option("DIR", *folder,
                     "where to lay out the suite (default: a new temporary folder)");
    demo->callback([&context, folder] { context.exitCode = RunDemo(*folder); });
}
