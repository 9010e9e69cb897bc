// ProjectRoots.h - where the Varnel files of a host project lie, and the help of
// the library's commands; both from the suite's eoprod.ini.
#pragma once

#include "platform/WinTypes.h"

#include <string>

// The project root of the host project path `projectPath`: the mount path of the
// first root that is a prefix of it (compared without regard to case). `drive` is
// the mount path's first character. FALSE when no root matches or the root list
// ends early.
BOOL FindProjectRoot(const std::string& projectPath, char& drive, std::string& projectRoot);

// Opens the library's help file at the context of the dispatcher command `command`;
// TRUE also for commands without help. FALSE when the installed versions cannot
// be read from eoprod.ini.
BOOL ShowCommandHelp(const std::string& viewName, int command);
