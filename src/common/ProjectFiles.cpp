// ProjectFiles.cpp - the paths of a Varnel project's own files.
#include "common/ProjectFiles.h"

#include "common/ResourceIds.h"
#include "common/StringTable.h"

namespace {

// A resource string of these names. Read from the table itself, so that the host
// simulator names a project's files as the library does without its message module.
std::string Resource(UINT id) {
    const char* text = eovrn::FindStringResource(id);
    return text != nullptr ? text : "";
}

// The options file is spelled "P.INI", the name the project tree gives it. Reads find
// the file in either case, since names are looked up without regard to case; a file
// this library creates keeps the capitals.
constexpr const char* kOptionsEnding = ".INI";
constexpr const char* kTextEnding = ".txt";

std::string Ending(ProjectFile file) {
    switch (file) {
    case ProjectFile::map:
        return Resource(IDS_MAP_ENDING);
    case ProjectFile::lock:
        return Resource(IDS_LOCK_ENDING);
    case ProjectFile::save:
        return Resource(IDS_SAVE_ENDING);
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

std::string NodesFolder(const std::string& projectRoot, const std::string& project) {
    return ProjectFolder(projectRoot, project) + "\\" + Resource(IDS_NODES_FOLDER);
}

std::string NodeFilePath(const std::string& projectRoot, const std::string& project,
                         const std::string& node) {
    return NodesFolder(projectRoot, project) + "\\" + node + "\\" + node + Resource(IDS_INI_ENDING);
}

std::string CircuitFilePath(const std::string& projectRoot, const std::string& project,
                            const std::string& circuit) {
    return NodesFolder(projectRoot, project) + "\\" + Resource(IDS_CI_PROJECT) + "\\" +
           Resource(IDS_CI_DATA) + "\\" + circuit + Resource(IDS_INI_ENDING);
}

std::string TypeCircuitFilePath(const std::string& projectRoot, const std::string& project,
                                const std::string& typeCircuit) {
    return NodesFolder(projectRoot, project) + "\\" + Resource(IDS_TC_PROJECT) + "\\" +
           Resource(IDS_TC_DATA) + "\\" + typeCircuit + Resource(IDS_INI_ENDING);
}

std::string ObjectIniFilePath(const std::string& projectRoot, const std::string& project,
                              long typeNo, const std::string& name) {
    switch (typeNo) {
    case 1:
        return NodeFilePath(projectRoot, project, name);
    case 2:
        return CircuitFilePath(projectRoot, project, name);
    case 3:
        return TypeCircuitFilePath(projectRoot, project, name);
    default:
        return {};
    }
}

bool IsPlainFileName(std::string_view name) {
    return name.find_first_of("\\/:") == std::string_view::npos && name != "." && name != "..";
}
