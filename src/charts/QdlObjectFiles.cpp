// QdlObjectFiles.cpp - the files of the objects the function-chart tool works on.
#include "charts/QdlConnection.h"

#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "platform/AsciiText.h"

#include <algorithm>

// Builds the paths and strings of a connection by joining folders, names and resource texts. Each
// node has a folder of its own, while the circuits of a project share one and differ by file name.
QdlObjectFiles QdlNodeFiles(const std::string& root, const std::string& project,
                            const std::string& node) {
    const std::string directory = NodesFolder(root, project) + "\\" + node + "\\";
    return {directory, NodeFilePath(root, project, node), directory + node + ".ODB", ""};
}

QdlObjectFiles QdlCircuitFiles(const std::string& root, const std::string& project,
                               const std::string& circuit) {
    const std::string directory =
        NodesFolder(root, project) + "\\" + GLoadString(IDS_CI_PROJECT) + "\\";
    // The path without its extension, shared by two files: for circuit C1 they end in \C1.odb and
    // \C1.cis.
    const std::string data = directory + GLoadString(IDS_CI_DATA) + "\\" + circuit;
    return {directory, CircuitFilePath(root, project, circuit), data + ".odb", data + ".cis"};
}

std::string QdlModeString(QdlMode mode) {
    return GLoadString(mode == QdlMode::node ? IDS_QDL_MODE_NODE : IDS_QDL_MODE_CIRCUIT);
}

std::string QdlIniPath(const std::string& environmentDirectory) {
    return environmentDirectory + "\\" + GLoadString(IDS_QDL_INI);
}

std::string UpperCase(std::string text) {
    // Characters are replaced one for one, so the length and all positions stay the same.
    std::transform(text.begin(), text.end(), text.begin(), platform::AsciiUpper);
    return text;
}
