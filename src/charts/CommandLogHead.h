// CommandLogHead.h - the lines that open a chart command's entry in the parameter
// log: the project, the host object and its aspect type, the command, the view and
// the target object. The target's aspect type follows as each command words it.
#pragma once

#include <string>

struct CommandLogHead {
    std::string project;
    std::string objectName;
    std::string aspectType;
    std::string command;
    std::string view;
    std::string targetObject;
    // A command that continues another one's entry opens without an empty line.
    bool continuesEntry = false;
};

void WriteCommandLogHead(const CommandLogHead& head);
// The line after the head that names the target's aspect type: the node's own when the
// command works in a node's chart, else the aspect type's name.
void WriteTargetAspectType(bool nodeChart, const std::string& aspectTypeName);
