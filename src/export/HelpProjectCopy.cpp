// HelpProjectCopy.cpp - an exported object's copy in the help project: made, taken
// as an earlier export left it, or brought up to date.
#include "export/HelpProjectCopy.h"

#include "platform/File.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The files of an object, as paths below `folder` with their contents: a node's
// folder with everything in it, or the files of a circuit or type circuit that are
// named after it in the kind's data folder.
using ObjectFiles = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

void AddFolderFiles(const std::string& folder, const std::string& below, ObjectFiles& files) {
    for (const std::string& entry : platform::FindFiles(folder + "\\*")) {
        if (entry == "." || entry == "..") {
            continue;
        }
        const std::string path = folder + "\\" + entry;
        if (platform::DirectoryExists(path)) {
            AddFolderFiles(path, below + entry + "\\", files);
        } else {
            files.emplace_back(below + entry, platform::ReadWholeFile(path));
        }
    }
}

ObjectFiles FilesOf(const ExportAspectType& type, const std::string& iniFile,
                    const std::string& name) {
    const std::string folder = iniFile.substr(0, iniFile.rfind('\\'));
    ObjectFiles files;
    if (type.kind == ExportKind::node) {
        AddFolderFiles(folder, "", files);
        return files;
    }
    for (const std::string& entry : platform::FindFiles(folder + "\\" + name + ".*")) {
        files.emplace_back(entry, platform::ReadWholeFile(folder + "\\" + entry));
    }
    return files;
}

// Whether the help project's object holds exactly the project's files; a file that
// cannot be read makes them differ.
bool SameObject(const ExportAspectType& type, const std::string& iniFile,
                const std::string& helpIniFile, const std::string& name) {
    try {
        return FilesOf(type, iniFile, name) == FilesOf(type, helpIniFile, name);
    } catch (const CFileException&) {
        return false;
    }
}

} // namespace

bool CopyIntoHelpProject(ProjectAdmin& admin, const ExportAspectType& type,
                         const std::string& project, const std::string& root,
                         const std::string& exportRoot, const std::string& name) {
    const std::string helpIniFile = ExportObjectIniFile(type, exportRoot, kExportHelpProject, name);
    if (!helpIniFile.empty() && platform::FileExists(helpIniFile)) {
        if (SameObject(type, ExportObjectIniFile(type, root, project, name), helpIniFile, name)) {
            return true;
        }
        if (!admin.DeleteObject(kExportHelpProject, exportRoot, name, type.copyType)) {
            return false;
        }
    }
    if (admin.CopyObject(project, root, name, kExportHelpProject, exportRoot, name, type.copyType,
                         1)) {
        return true;
    }
    // A type circuit that several aspects share may have come with another's copy.
    return type.kind == ExportKind::typeCircuit && platform::FileExists(helpIniFile);
}
