// DemoCommand.cpp - `orvani demo`: a tour of the system in a fresh suite. It runs
// the same command lines a person would type, and shows each one first.
#include "Commands.h"

#include "ProjectMap.h"
#include "Suite.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include "tarnway/HostDatabase.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

namespace {

void Step(const std::string& text) {
    std::cout << "\n== " << text << "\n";
}

// Shows the command line, then runs it; the exit code.
int Run(const std::string& suite, const std::vector<std::string>& arguments) {
    std::cout << "\n$ orvani";
    for (const auto& argument : arguments) {
        std::cout << ' '
                  << (argument.find(' ') == std::string::npos ? argument : "\"" + argument + "\"");
    }
    std::cout << std::endl;
    std::vector<std::string> line = {"--suite", suite};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return RunCommandLine(line);
}

// Every file below `folder`, one per line, named from `folder` on.
void ListFiles(const std::string& folder, const std::string& shown) {
    for (const auto& name : platform::FindFiles(folder + "\\*")) {
        const std::string path = folder + "/" + name;
        if (platform::DirectoryExists(path)) {
            ListFiles(path, shown + name + "/");
        } else {
            std::cout << "  " << shown << name << "\n";
        }
    }
}

void ShowRegistrations(const SuiteSettings& settings) {
    const auto host = tarnway::HostDatabase::Open(settings.hostDatabase);
    std::map<TwLong, std::string> typeNames;
    for (const auto& type : host.AspectTypes()) {
        typeNames[type.id] = type.presentation;
    }
    std::map<std::string, int> counts;
    std::size_t total = 0;
    for (const auto& registration : host.Registrations()) {
        ++counts[typeNames[registration.aspectTypeId]];
        ++total;
    }
    for (const auto& [type, count] : counts) {
        std::cout << "  " << type << ": " << count << "\n";
    }
    std::cout << "  in all: " << total << "\n";
}

// The Varnel name of the first node the project's mapping file records.
std::string FirstNodeName(const SuiteSettings& settings, const std::string& project) {
    for (const auto& record : ReadProjectMap(settings, project)) {
        if (record->m_lAspTypeNo == 1 && record->m_lAspInstId != 0) {
            return record->m_strName;
        }
    }
    return {};
}

int RunDemo(const std::string& folder) {
    const std::string where =
        folder.empty() ? platform::CreateTemporaryFolder("orvani-demo-") + "/suite" : folder;
    Step("Lay out an installation: environment folder, host database, project root");
    if (Run(where, {"setup", where}) != 0) {
        return 1;
    }
    const std::string project = "PLANT";
    Step("Make project " + project +
         ": the host's project and object, the aspect types and "
         "commands the library registers, the Varnel project behind Project TMX Defaults");
    if (Run(where, {"project", "create", project}) != 0) {
        return 1;
    }
    const Suite suite(where);
    const std::string projectFolder = suite.Settings().projectRoot + "/" + project;

    Step("The host's engineering objects");
    for (const char* object : {"PUMP", "CONVEYOR", "TANK", "DOSER"}) {
        Run(where, {"host", "object", "add", object, "--parent", project});
    }

    Step("A node with a generated name: GenerateNodeName 1 and LastNodeNumber 6 in " + project +
         ".INI");
    const std::string options = projectFolder + "/" + project + ".INI";
    WritePrivateProfileStringA("EOOptions", "GenerateNodeName", "1", options.c_str());
    WritePrivateProfileStringA("EOGenerateName", "LastNodeNumber", "6", options.c_str());
    Run(where, {"aspect", "add", "PUMP", "Node Control Software", "--desc", "pump control"});

    Step("A circuit and a type circuit named after their objects");
    Run(where, {"aspect", "add", "CONVEYOR", "Circuit", "--desc", "belt drive"});
    Run(where, {"aspect", "add", "TANK", "Type Circuit", "--desc", "level control"});

    Step("A node imported with its attributes and data files");
    const std::string data = where + "/import/DOSER";
    platform::CreateDirectories(data);
    for (const char* file : {"DOSER.aax", "DOSER.TIX", "DOSER.bax", "DOSER.CFX"}) {
        platform::ReplaceFileContent(data + "/" + file, "data", 4);
    }
    WritePrivateProfileStringA("EOOptions", "GenerateNodeName", "0", options.c_str());
    Run(where, {"aspect", "add", "DOSER", "Node Control Software", "--desc", "dosing", "--attr",
                "Name=DOSER", "--attr", "NetNode=3", "--attr", "BusStation=12", "--attr",
                "Comment=imported", "--attr", "Data4=" + data});

    Step("A second node that would get a name already mapped is refused");
    Run(where, {"aspect", "add", "DOSER", "Node Control Software", "--desc", "again"});

    Step("Quendal: the type circuit's symbols, a reference symbol among them");
    Run(where, {"chart", "define", "TANK", "LEVEL=5", "LEVEL_REF=$$REF.Customer ID.Name",
                "PUMP_REF=$$REF.Parameter.Pump.Speed"});
    Step("Quendal: the type circuit placed twice in the circuit's chart");
    Run(where, {"chart", "place", "CONVEYOR", "TANK", "--name", "(K1_Tank_1)", "LEVEL=9"});
    Run(where, {"chart", "place", "CONVEYOR", "TANK", "--name", "(K1_Tank_2)"});
    Run(where, {"chart", "set", "circuit", "CONVEYOR", "(K1_Tank_2)", "LEVEL=12"});
    Run(where, {"chart", "show", "circuit", "CONVEYOR"});
    const std::string node = FirstNodeName(suite.Settings(), project);
    Step("Quendal: the circuit placed in the chart of node " + node + " at PC program 3");
    Run(where, {"chart", "locate", node, "CONVEYOR", "PC3", "--name", "K1_Belt"});
    Run(where, {"chart", "show", "node", node});

    Step("The project's mapping records");
    Run(where, {"map", "show"});

    Step("The files in the project tree");
    ListFiles(projectFolder, "");

    Step("The host's command/view registrations per aspect type");
    ShowRegistrations(suite.Settings());

    std::cout << "\nThe suite stays in " << where << "; look around with\n  orvani --suite "
              << where << " host aspects\n  orvani --suite " << where << " map show\n";
    return 0;
}

} // namespace

void AddDemoCommand(CLI::App& app, CommandContext& context) {
    auto* demo = app.add_subcommand("demo", "a tour of the system in a fresh suite");
    auto folder = std::make_shared<std::string>();
    demo->add_option("DIR", *folder,
                     "where to lay out the suite (default: a new temporary folder)");
    demo->callback([&context, folder] { context.exitCode = RunDemo(*folder); });
}
