// ProjectCallTrace.h - the trace text of a project-level worker called with the
// host's connection parameters.
#pragma once

#include <string>

// worker + ": " and each parameter on a line of its own; the password is never in it.
std::string ProjectCallTrace(const char* worker, const std::string& connect,
                             const std::string& project, const std::string& user,
                             const std::string& sysAbbrev, const std::string& sysName,
                             const std::string& projectPath, const std::string& projectRoot);
