// ProjectCallTrace.cpp - the trace text of a project-level worker's call.
#include "project/ProjectCallTrace.h"

// Joins labels and values into one text, starting from a std::string so that + joins text and does
// not add pointers. Values go in unchanged, empty ones leave just their label, and no line end
// follows the last.
std::string ProjectCallTrace(const char* worker, const std::string& connect,
                             const std::string& project, const std::string& user,
                             const std::string& sysAbbrev, const std::string& sysName,
                             const std::string& projectPath, const std::string& projectRoot) {
    return std::string(worker) + ": \nConnect String: " + connect + "\nProject name: " + project +
           "\nUserName : " + user + "\nSystemAbbrew : " + sysAbbrev + "\nSystemName : " + sysName +
           "\nProjectPath: " + projectPath + "\nProjectRoot: " + projectRoot;
}
