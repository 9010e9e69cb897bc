// ProjectLifecycleCommands.cpp - the host deletes a project and imports one:
// `orvani project delete NAME` and `orvani project import FOLDER [NAME]`.
#include "Commands.h"

#include "HostCaller.h"
#include "HostProject.h"
#include "Suite.h"
#include "platform/Environment.h"
#include "platform/File.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace {

std::string Said(bool result) {
    return result ? "TRUE" : "FALSE";
}

// After the current project is deleted, the one made last of those that remain is
// current, as the suite would have it had that one been made after the deleted.
void FallBackFromDeleted(Suite& suite, const tarnway::HostDatabase& db,
                         const std::string& deleted) {
    // With PLANT deleted and DOSER current, DOSER stays, provided the host still knows it in
    // exactly that spelling. When the current project is the deleted one, or one the host does not
    // know, a new one is chosen below.
    if (FindProject(db, suite.Settings().project) == suite.Settings().project &&
        suite.Settings().project != deleted) {
        return;
    }
    const auto projects = db.Projects();
    // Relies on Projects() listing the project made last at the end. The empty test is needed
    // because back() on an empty list is undefined; the session then gets an empty name.
    const std::string next = projects.empty() ? std::string() : projects.back().name;
    suite.SetSessionProject(next);
    std::cout << (next.empty() ? "the suite has no project now"
                               : "current project: " + next + " (the one made last)")
              << "\n";
}

// Prepare (the library asks its question), delete, then the host's project and its
// folder go.
int DeleteProject(const CommandContext& context, const std::string& given) {
    CheckProjectName(given);
    Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    // From here on the name that SessionProject answers is used, not the typed one, so that the
    // caller, the folder and the messages agree.
    const std::string name = SessionProject(suite, given);
    AnnounceProject(suite, name);
    auto db = tarnway::HostDatabase::Open(suite.Settings().hostDatabase);
    // The id is fetched while the host still has the project; RemoveProject needs it after the
    // library's two calls.
    const TwLong projectId = db.ProjectId(name);
    HostCaller caller(suite, name);
    const bool prepared = caller.Call("EOVRNPrepareProjectDelete", {});
    std::cout << "EOVRNPrepareProjectDelete: " << Said(prepared) << std::endl;
    // A FALSE, which is also the outcome of a No to the question, ends the command before
    // EOVRNProjectDelete, with the host's project and the folder untouched by this function.
    if (!prepared) {
        std::cout << "project " << name << " kept\n";
        return kFalse;
    }
    const bool deleted = caller.Call("EOVRNProjectDelete", {});
    std::cout << "EOVRNProjectDelete: " << Said(deleted) << std::endl;
    if (!deleted) {
        return kFalse;
    }
    // The host's side goes only after the library has answered TRUE to both calls, so a refused
    // deletion keeps the project in the host together with its folder.
    db.RemoveProject(projectId);
    const std::string folder = suite.Settings().ProjectPath(name);
    // A folder that is already gone counts as removed; only one that exists and resists removal is
    // an error.
    if (platform::DirectoryExists(folder) && !platform::RemoveDirectoryTree(folder)) {
        throw EnvironmentError("cannot remove the project folder " + folder);
    }
    std::cout << "project " << name << " deleted\n";
    // Must follow RemoveProject: the choice is made from the host's list, which would otherwise
    // still offer the deleted project.
    FallBackFromDeleted(suite, db, name);
    return kTrue;
}

// The host's own import brings the project folder under the new name; the Varnel
// files inside still carry the old one until EOVRNProjectImport renames them.
int ImportProject(const CommandContext& context, const std::string& source,
                  const std::string& newName) {
    // Trailing separators are cut so that the last path part is the folder's name. In
    // "/backup/PLANT/" the last other character is at 12, so 13 characters stay: "/backup/PLANT".
    // A source of separators alone, or an empty one, gives an empty string.
    const std::size_t cut = source.find_last_not_of(platform::kPathSeparators);
    const std::string trimmed = source.substr(0, cut == std::string::npos ? 0 : cut + 1);
    // For "/backup/PLANT" the last separator is at 7, so the name starts at 8: "PLANT". A plain
    // "PLANT" has none; npos + 1 wraps to 0 and the whole string is the name.
    const std::string oldName =
        trimmed.substr(trimmed.find_last_of(platform::kPathSeparators) + 1);
    const std::string name = newName.empty() ? oldName : newName;
    // The old name is checked too, although it comes from a folder: it is passed to the library as
    // the exported project's name.
    CheckProjectName(oldName);
    CheckProjectName(name);
    Suite suite(Suite::Locate(context.suiteOption));
    suite.Enter();
    AnnounceProject(suite, name);
    const std::string folder = suite.Settings().ProjectPath(name);
    auto db = tarnway::HostDatabase::Open(suite.Settings().hostDatabase);
    // The name is taken when its path exists on disk or the host knows the project, whichever of
    // the two is left over. This test and the one for the source folder come before the first
    // change, so a refusal leaves nothing behind.
    if (platform::FileExists(folder) || !FindProject(db, name).empty()) {
        throw Refusal("the suite has a project " + name + " already (" + folder + ")");
    }
    if (!platform::DirectoryExists(trimmed)) {
        throw EnvironmentError("no project folder " + source);
    }
    EnsureHostProject(db, name);
    if (!platform::CopyDirectoryTree(trimmed, folder)) {
        throw EnvironmentError("cannot copy " + source + " to " + folder);
    }
    HostCaller caller(suite, name);
    // Importing /backup/PLANT as PLANT3 passes PLANT as the exported name and PLANT3 as the import
    // name; without NAME both are PLANT. The copy must be in place before this call, since the
    // files to be renamed are the copied ones.
    const bool imported = caller.Call(
        "EOVRNProjectImport", {"EXPORTEDPROJECTNAME=" + oldName, "IMPORTPROJECTNAME=" + name});
    std::cout << "EOVRNProjectImport: " << Said(imported) << std::endl;
    return imported ? kTrue : kFalse;
}

} // namespace

void AddProjectLifecycleCommands(CLI::App& project, CommandContext& context) {
    auto* remove = WithExample(
        project.add_subcommand("delete", "delete project NAME as the host does, after the "
                                         "library's question"),
        "orvani project delete PLANT2\norvani project delete PLANT2 --yes",
        "EOVRNPrepareProjectDelete asks whether to delete the project's Varnel objects; only "
        "a Yes goes on (EOVRNProjectDelete, then the host's project and its folder go). "
        "Without a person to answer, the answer is No: give --yes, or EOVRN_UI_ANSWERS=Yes. "
        "When NAME was the current project, the one made last of those left becomes current.");
    // Shared with the callback, which reads the name after this function has returned.
    auto name = std::make_shared<std::string>();
    remove->add_option("NAME", *name, "the project's name (case does not matter)")->required();
    remove->callback([&context, name] { context.exitCode = DeleteProject(context, *name); });

    auto* import = WithExample(
        project.add_subcommand("import", "import the exported project folder FOLDER as "
                                         "project NAME"),
        "orvani project import /backup/PLANT PLANT3",
        "The host copies the folder into the suite under NAME (default: the folder's name), "
        "then EOVRNProjectImport renames its mapping and options files and registers it with "
        "Varnel.");
    auto source = std::make_shared<std::string>();
    // Stays empty when NAME is left out, which ImportProject takes as a request for the folder's
    // own name.
    auto newName = std::make_shared<std::string>();
    import->add_option("FOLDER", *source, "an exported project folder")->required();
    import->add_option("NAME", *newName, "the imported project's name (default: the folder's)");
    import->callback([&context, source, newName] {
        context.exitCode = ImportProject(context, *source, *newName);
});
}
