// CommandLogHead.cpp - the opening lines of a chart command's log entry.
#include "charts/CommandLogHead.h"

#include "common/Log.h"

// Writes the opening that chart commands share in the log. The target's aspect type is a separate
// call, to be made after the head, because its text ends with the empty line that closes the
// block.
void WriteCommandLogHead(const CommandLogHead& head) {
    WriteLog(LOG_TEXT, head.continuesEntry ? "Project Name = %s" : "\nProject Name = %s",
             head.project.c_str());
    WriteLog(LOG_TEXT, "  Object Name = %s", head.objectName.c_str());
    WriteLog(LOG_TEXT, "    Aspect Type = %s", head.aspectType.c_str());
    WriteLog(LOG_TEXT, "  Command = %s", head.command.c_str());
    WriteLog(LOG_TEXT, "    View = %s", head.view.c_str());
    WriteLog(LOG_TEXT, "  Target Object Name = %s", head.targetObject.c_str());
}

void WriteTargetAspectType(bool nodeChart, const std::string& aspectTypeName) {
    // In a node's chart the passed name is ignored.
    WriteLog(LOG_TEXT, "    Target Aspect Type = %s\n\n",
             nodeChart ? "Node Control Software" : aspectTypeName.c_str());
}
