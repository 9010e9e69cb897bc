// ProjectLifecycleCommands.cpp - the host deletes a project and imports one:
// `orvani project delete NAME` and `orvani project import FOLDER [NAME]`.
#include "Commands.h"

#include "HostCaller.h"
#include "HostProject.h"
#include "Suite.h"
#include "platform/File.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace {

std::string Said(bool result) {
    return result ? "TRUE" : "FALSE";
}

// Prepare (the library asks its question), delete, then the host's project and its
// folder go.
int DeleteProject(const CommandContext& context, const std::string& name) {
    CheckProjectName(name);
    Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    auto db = tarnway::HostDatabase::Open(suite.Settings().hostDatabase);
    const TwLong projectId = db.ProjectId(name); // a UsageError for an unknown project
    HostCaller caller(suite, name);
    const bool prepared = caller.Call("EOVRNPrepareProjectDelete", {});
    std::cout << "EOVRNPrepareProjectDelete: " << Said(prepared) << std::endl;
    if (!prepared) {
        return 1;
    }
    const bool deleted = caller.Call("EOVRNProjectDelete", {});
    std::cout << "EOVRNProjectDelete: " << Said(deleted) << std::endl;
    if (!deleted) {
        return 1;
    }
    db.RemoveProject(projectId);
    const std::string folder = suite.Settings().ProjectPath(name);
    if (platform::DirectoryExists(folder) && !platform::RemoveDirectoryTree(folder)) {
        throw std::runtime_error("cannot remove the project folder " + folder);
    }
    if (suite.Settings().project == name) {
        suite.SetSessionProject("");
    }
    std::cout << "project " << name << " deleted\n";
    return 0;
}

// The host's own import brings the project folder under the new name; the Varnel
// files inside still carry the old one until EOVRNProjectImport renames them.
int ImportProject(const CommandContext& context, const std::string& source,
                  const std::string& newName) {
    const std::size_t cut = source.find_last_not_of('/');
    const std::string trimmed = source.substr(0, cut == std::string::npos ? 0 : cut + 1);
    const std::string oldName = trimmed.substr(trimmed.find_last_of('/') + 1);
    const std::string name = newName.empty() ? oldName : newName;
    CheckProjectName(oldName);
    CheckProjectName(name);
    Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    const std::string folder = suite.Settings().ProjectPath(name);
    if (platform::FileExists(folder)) {
        throw UsageError("the suite has a project folder " + folder + " already");
    }
    if (!platform::DirectoryExists(trimmed)) {
        throw UsageError("no project folder " + source);
    }
    auto db = tarnway::HostDatabase::Open(suite.Settings().hostDatabase);
    EnsureHostProject(db, name);
    if (!platform::CopyDirectoryTree(trimmed, folder)) {
        throw std::runtime_error("cannot copy " + source + " to " + folder);
    }
    HostCaller caller(suite, name);
    const bool imported = caller.Call(
        "EOVRNProjectImport", {"EXPORTEDPROJECTNAME=" + oldName, "IMPORTPROJECTNAME=" + name});
    std::cout << "EOVRNProjectImport: " << Said(imported) << std::endl;
    return imported ? 0 : 1;
}

} // namespace

void AddProjectLifecycleCommands(CLI::App& project, CommandContext& context) {
    auto* remove = project.add_subcommand(
        "delete", "delete project NAME as the host does: EOVRNPrepareProjectDelete (its "
                  "question), EOVRNProjectDelete, then the host's project and folder");
    auto name = std::make_shared<std::string>();
    remove->add_option("NAME", *name, "the project's name")->required();
    remove->callback([&context, name] { context.exitCode = DeleteProject(context, *name); });

    auto* import = project.add_subcommand(
        "import", "import the project folder FOLDER as project NAME (default: the folder's "
                  "name): the host copies it into the suite, then EOVRNProjectImport");
    auto source = std::make_shared<std::string>();
    auto newName = std::make_shared<std::string>();
    import->add_option("FOLDER", *source, "an exported project folder")->required();
    import->add_option("NAME", *newName, "the name of the imported project");
    import->callback([&context, source, newName] {
        context.exitCode = ImportProject(context, *source, *newName);
});
}
