// ExportAspectTypes.cpp - the six aspect types an export knows.
#include "export/ExportAspectTypes.h"

#include <array>

namespace {

// Maps an aspect type's presentation name to its kind and copy number, and the kind to the place
// of an object's ini file. Two names may share a kind: "DBSection" and "Circuit" lead to the same
// folder and copy type.
constexpr std::array<ExportAspectType, 6> kTypes = {{
    {"Project TMX Defaults", ExportKind::project, 0},
    {"Node Control Software", ExportKind::node, 1},
    {"DBSection", ExportKind::circuit, 2},
    {"Circuit", ExportKind::circuit, 2},
    {"DBElement", ExportKind::typeCircuit, 3},
    {"Type Circuit", ExportKind::typeCircuit, 3},
}};

} // namespace

const ExportAspectType* FindExportAspectType(const std::string& presentation) {
    for (const ExportAspectType& type : kTypes) {
        if (presentation == type.presentation) {
            // Points into the constant table, so it stays valid and is not the caller's to free.
            return &type;
        }
    }
    return nullptr;
}

std::string ExportObjectIniFile(const ExportAspectType& type, const std::string& root,
                                const std::string& project, const std::string& name) {
    const std::string nodes = root + "\\" + project + "\\nodes\\";
    switch (type.kind) {
    case ExportKind::node:
        // A node has a folder of its own: N1 gives nodes\N1\N1.ini.
        return nodes + name + "\\" + name + ".ini";
    case ExportKind::circuit:
        return nodes + "Pr_ci\\Cidata\\" + name + ".ini";
    case ExportKind::typeCircuit:
        return nodes + "Pr_tc\\Tcdata\\" + name + ".ini";
    case ExportKind::project:
        break;
    }
    return {};
}
