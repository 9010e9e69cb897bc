// ChartPaths.cpp - where a project keeps the chart files of its objects.
#include "ChartPaths.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace quendal {
namespace {

// Used for comparing path parts only. The cast to unsigned char matters because std::tolower is
// undefined for negative values, which a plain char above 127 can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return text;
}

std::string ProjectDirOf(const std::string& root, const std::string& project) {
    return root + "\\" + project;
}

// Only a node has a folder of its own, so `object` counts in that case alone; circuits and type
// circuits share one folder per project.
std::string ObjectFolder(const std::string& root, const std::string& project, ChartKind kind,
                         const std::string& object) {
    const std::string nodes = ProjectDirOf(root, project) + "\\nodes\\";
    switch (kind) {
    case ChartKind::node:
        return nodes + object;
    case ChartKind::circuit:
        return nodes + "pr_ci\\cidata";
    case ChartKind::typeCircuit:
        return nodes + "pr_tc\\tcdata";
    }
    return nodes;
}

// The components of a path, and the separator written before each.
std::vector<std::string> Components(const std::string& path) {
    // Each separator ends a part, so there is one part more than there are separators, and a
    // leading or doubled separator yields an empty part. PrefixBefore counts the same way, which
    // lets an index found here be used there.
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// The text of `path` before its component `index` (without the separator).
std::string PrefixBefore(const std::string& path, std::size_t index) {
    // `at` moves to the start of component `index`, and the separator before it is then dropped.
    // For "C:\work\P\nodes\N\N.ODB" and index 2 it goes 0, 3, 8, and the first 7 characters are
    // "C:\work". The index must be one that Components produced for this path; past the last
    // separator the search would wrap round to 0.
    std::size_t at = 0;
    for (std::size_t i = 0; i < index; ++i) {
        at = path.find_first_of("\\/", at) + 1;
    }
    return path.substr(0, at == 0 ? 0 : at - 1);
}

} // namespace

std::string ChartFile(const std::string& root, const std::string& project, ChartKind kind,
                      const std::string& object) {
    const char* ending = kind == ChartKind::circuit ? ".odb" : ".ODB";
    return ObjectFolder(root, project, kind, object) + "\\" + object + ending;
}

std::string TypeCircuitFile(const std::string& root, const std::string& project,
                            const std::string& typeCircuit) {
    return ObjectFolder(root, project, ChartKind::typeCircuit, typeCircuit) + "\\" + typeCircuit +
           ".TCS";
}

std::string ChartPlace::ProjectDir() const {
    return ProjectDirOf(root, project);
}

std::optional<ChartPlace> PlaceOfChartFile(const std::string& path) {
    const std::vector<std::string> parts = Components(path);
    const std::size_t n = parts.size();
    // The shortest layout is root, project, "nodes", object folder and file; this also keeps the n
    // - 4 below in range.
    if (n < 5) {
        return std::nullopt;
    }
    const std::string& file = parts[n - 1];
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        return std::nullopt;
    }
    ChartPlace place;
    place.object = file.substr(0, dot);
    const std::string folder = Lower(parts[n - 2]);
    std::size_t projectAt = 0;
    // The shared folders lie one level deeper, hence six parts. A node that is itself called
    // "cidata" has "nodes" directly above its folder, fails this test and is taken by the next
    // branch.
    if ((folder == "cidata" || folder == "tcdata") && n >= 6 &&
        Lower(parts[n - 3]) == (folder == "cidata" ? "pr_ci" : "pr_tc") &&
        Lower(parts[n - 4]) == "nodes") {
        place.kind = folder == "cidata" ? ChartKind::circuit : ChartKind::typeCircuit;
        projectAt = n - 5;
    } else if (Lower(parts[n - 3]) == "nodes" && Lower(folder) == Lower(place.object)) {
        place.kind = ChartKind::node;
        projectAt = n - 4;
    } else {
        return std::nullopt;
    }
    // Taken from the path as spelled, since lower case serves the comparisons only.
    place.project = parts[projectAt];
    place.root = PrefixBefore(path, projectAt);
    // "\P\nodes\N\N.ODB" has an empty first part, so its root is empty and it gives no place.
    if (place.project.empty() || place.root.empty()) {
        return std::nullopt;
    }
    return place;
}

} // namespace quendal
