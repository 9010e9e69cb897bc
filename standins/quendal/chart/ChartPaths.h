// ChartPaths.h - where a project keeps the chart files of its objects.
//
// For project root R and project P: the node chart R\P\nodes\N\N.ODB, the circuit
// chart R\P\nodes\pr_ci\cidata\C.odb, the type circuit chart
// R\P\nodes\pr_tc\tcdata\T.ODB and its definition R\P\nodes\pr_tc\tcdata\T.TCS.
// Paths are Windows paths; the platform layer maps them onto the host.
#pragma once

#include "ChartDocument.h"

#include <optional>
#include <string>

namespace quendal {

// The chart file of an object of the kind.
std::string ChartFile(const std::string& root, const std::string& project, ChartKind kind,
                      const std::string& object);
// The definition of a type circuit, with its symbols' default values.
std::string TypeCircuitFile(const std::string& root, const std::string& project,
                            const std::string& typeCircuit);

// The object behind a chart file's path, read back from the path itself.
struct ChartPlace {
    std::string root;
    std::string project;
    std::string object;
    ChartKind kind = ChartKind::node;
    std::string ProjectDir() const;
};

// The place of a chart file path in the layout above ("/" or "\" separators);
// nothing when the path does not lie there.
std::optional<ChartPlace> PlaceOfChartFile(const std::string& path);

} // namespace quendal
