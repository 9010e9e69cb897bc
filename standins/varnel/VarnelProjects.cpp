// VarnelProjects.cpp - making, deleting and administering whole projects.
#include "VarnelFailure.h"
#include "VarnelNodeList.h"
#include "VarnelProfile.h"
#include "VarnelStore.h"

#include "platform/File.h"

namespace varnel {
namespace {

// Makes, deletes and adopts whole projects, each being a folder tree plus an entry in the root's
// project list that maps the project name to its folder. Creating and adopting share MakeFolders
// and ListProject; creating also writes the version and starts the node list. Options are written
// to the project's own options file.
constexpr const char* kProjects = "Projects";
constexpr const char* kOptions = "EOOptions";

void MakeFolders(const ProjectTree& tree) {
    for (const std::string& dir :
         {tree.ObjectDir(ObjectKind::circuit, {}), tree.ObjectDir(ObjectKind::typeCircuit, {})}) {
        if (!platform::CreateDirectories(dir)) {
            throw VarnelFailure(fileFailure, "cannot create the folder " + dir);
        }
    }
}

void ListProject(const ProjectTree& tree) {
    WriteProfileValue(tree.RootListFile(), kProjects, tree.Project(), tree.ProjectDir());
}

} // namespace

void CreateProject(const ProjectTree& tree) {
    if (tree.Exists()) {
        throw VarnelFailure(objectExists, "project " + tree.Project() + " exists");
    }
    // The list entry comes last, so a new project is listed only after its folders, version and
    // node list were written.
    MakeFolders(tree);
    WriteProfileValue(tree.OptionsFile(), "Varnel", "Version", kVarnelVersion);
    StartNodeList(tree);
    ListProject(tree);
}

void DeleteProject(const ProjectTree& tree) {
    if (!platform::DirectoryExists(tree.ProjectDir())) {
        throw VarnelFailure(noProject, "no project " + tree.Project());
    }
    // The folder goes before the list entry: when it cannot be removed, the throw leaves the
    // project listed.
    if (!platform::RemoveDirectoryTree(tree.ProjectDir())) {
        throw VarnelFailure(fileFailure, "cannot delete " + tree.ProjectDir());
    }
    if (platform::FileExists(tree.RootListFile())) {
        RemoveProfileKey(tree.RootListFile(), kProjects, tree.Project());
    }
}

void AddAdministrationData(const ProjectTree& tree) {
    if (!platform::DirectoryExists(tree.ProjectDir())) {
        throw VarnelFailure(noProject, "no project folder " + tree.ProjectDir());
    }
    MakeFolders(tree);
    ListProject(tree);
}

std::string SetOptions(const ProjectTree& tree,
                       const std::vector<std::pair<std::string, std::string>>& options) {
    tree.RequireExists();
    for (const auto& [key, value] : options) {
        WriteProfileValue(tree.OptionsFile(), kOptions, key, value);
    }
    // Reads the whole section back, so options set by earlier calls are returned along with the
    // new ones.
    return ProfileSectionText(tree.OptionsFile(), kOptions);
}

} // namespace varnel
