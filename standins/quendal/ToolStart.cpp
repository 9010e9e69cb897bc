// ToolStart.cpp - how a tool object finds its object.
#include "ToolStart.h"

#include "platform/Environment.h"
#include "platform/Profile.h"

namespace quendal {
namespace {

// Turns a prog id or a chart path into a Connection: the place of the chart, its file and the
// display mode. The prog id way goes from the hand-over file to the object ini file and from there
// to the chart, and reports what failed as a code and reason. The path way skips both files except
// for the mode, compares no version and answers just nothing on failure.
constexpr const char* kProgIdPrefix = "QDL32.ODB.";

std::string ProfileValue(const std::string& file, const char* section, const char* key) {
    char value[1024] = {};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, file.c_str());
    return value;
}

std::string HandOverFile() {
    const std::optional<std::string> environment = platform::Environment("TESSARENV");
    return (environment && !environment->empty() ? *environment : "c:\\tessarenv") + "\\qdl.ini";
}

std::string HandOverMode() {
    return ProfileValue(HandOverFile(), "Automation", "QDLMode");
}

// The mode that shows a chart of the kind: the hand-over file's when it fits.
std::string ModeFor(ChartKind kind, const std::string& wanted) {
    switch (kind) {
    case ChartKind::node:
        // The comparison minds case: "NS" stays "NS", while "ns", an empty value or a circuit's
        // "CI" gives "N".
        return wanted == "NS" ? "NS" : "N";
    case ChartKind::circuit:
        return "CI";
    case ChartKind::typeCircuit:
        return "TC";
    }
    return wanted;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           SameText(std::string_view(text).substr(0, prefix.size()), prefix);
}

} // namespace

ToolStart StartByProgId(const std::string& progId) {
    ToolStart start;
    // "QDL32.ODB.5.1" gives version "5.1"; a prog id without the prefix gives an empty version.
    const std::string version = StartsWithNoCase(progId, kProgIdPrefix)
                                    ? progId.substr(std::string(kProgIdPrefix).size())
                                    : "";
    const std::string objectIni = ProfileValue(HandOverFile(), "Automation", "ObjectIniFileName");
    const std::optional<ChartPlace> place = PlaceOfChartFile(objectIni);
    if (!place) {
        start.code = noObject;
        start.reason = "The hand-over file " + HandOverFile() + " names no object of a project.";
        return start;
    }
    const std::string objectVersion = ProfileValue(objectIni, "Specification", "QDLVersion");
    // Set before the versions are compared, so a wrongVersion start still carries its connection,
    // while a noObject start has none.
    start.connection =
        Connection{*place, ChartFile(place->root, place->project, place->kind, place->object),
                   ModeFor(place->kind, HandOverMode())};
    if (objectVersion != version) {
        start.code = wrongVersion;
        start.reason = "The object " + place->object + " is of Quendal version \"" + objectVersion +
                       "\", this Quendal is version \"" + version + "\".";
    }
    return start;
}

std::optional<Connection> BindChartFile(const std::string& path, const std::string& item) {
    const std::optional<ChartPlace> place = PlaceOfChartFile(path);
    if (!place || !SameText(item, "ASIAPI")) {
        return std::nullopt;
    }
    return Connection{*place, path, ModeFor(place->kind, HandOverMode())};
}

} // namespace quendal
