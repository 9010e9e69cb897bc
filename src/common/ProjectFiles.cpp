// ProjectFiles.cpp - the paths of a Varnel project's own files.
#include "common/ProjectFiles.h"

#include "common/Message.h"
#include "common/ResourceIds.h"

namespace {

// The options file is spelled "P.INI", the name the project tree gives it. Reads find
// the file in either case, since names are looked up without regard to case; a file
// this library creates keeps the capitals.
constexpr const char* kOptionsEnding = ".INI";
constexpr const char* kTextEnding = ".txt";

std::string Ending(ProjectFile file) {
    switch (file) {
    case ProjectFile::map:
        return GLoadString(IDS_MAP_ENDING);
    case ProjectFile::lock:
        return GLoadString(IDS_LOCK_ENDING);
    case ProjectFile::save:
        return GLoadString(IDS_SAVE_ENDING);
    case ProjectFile::options:
        return kOptionsEnding;
    case ProjectFile::text:
        return kTextEnding;
    }
    return {};
}

} // namespace

std::string ProjectFolder(const std::string& projectRoot, const std::string& project) {
    return projectRoot + "\\" + project;
}

std::string ProjectFilePath(const std::string& projectRoot, const std::string& project,
                            ProjectFile file) {
    return ProjectFolder(projectRoot, project) + "\\" + project + Ending(file);
}

std::string TypeCircuitFilePath(const std::string& projectRoot, const std::string& project,
                                const std::string& typeCircuit) {
    return ProjectFolder(projectRoot, project) + "\\" + GLoadString(IDS_NODES_FOLDER) + "\\" +
           GLoadString(IDS_TC_PROJECT) + "\\" + GLoadString(IDS_TC_DATA) + "\\" + typeCircuit +
           GLoadString(IDS_INI_ENDING);
}

std::string ObjectIniFilePath(const std::string& projectRoot, const std::string& project,
                              long typeNo, const std::string& name) {
    const std::string nodes = ProjectFolder(projectRoot, project) + "\\" +
                              GLoadString(IDS_NODES_FOLDER) + "\\";
    switch (typeNo) {
    case 1:
        return nodes + name + "\\" + name + GLoadString(IDS_INI_ENDING);
    case 2:
        return nodes + GLoadString(IDS_CI_PROJECT) + "\\" + GLoadString(IDS_CI_DATA) + "\\" +
               name + GLoadString(IDS_INI_ENDING);
    case 3:
        return TypeCircuitFilePath(projectRoot, project, name);
    default:
        return {};
    }
}
