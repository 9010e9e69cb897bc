// ToolStart.h - how a tool object finds its object when it is started by prog id
// or bound to a chart file.
//
// Started by prog id "QDL32.ODB.<version>", the tool reads the hand-over file
// qdl.ini in the suite's environment folder (section "Automation": "ObjectDir",
// "ObjectIniFileName", "QDLMode") and works on the chart beside the object ini
// file; the object's version (key "QDLVersion" of section "Specification") must be
// the tool's, else the tool reports ErrorCode 7 on start. Bound through the
// moniker "<chart file>!ASIAPI", it works on that chart; the mode of the hand-over
// file is taken when it fits the chart (N or NS for a node), else the chart's own.
#pragma once

#include "ChartSession.h"
#include "QuendalFailure.h"

#include <optional>
#include <string>

namespace quendal {

struct ToolStart {
    std::optional<Connection> connection;
    QuendalCode code = done; // what the tool reports on start
    std::string reason;
};

ToolStart StartByProgId(const std::string& progId);
// Nothing when the path is no chart file of a project or the item is not "ASIAPI".
std::optional<Connection> BindChartFile(const std::string& path, const std::string& item);

} // namespace quendal
