// DropNodeWindow.h - the node whose function chart a window shows, for a drop on it.
#pragma once

#include "charts/QdlConnection.h"

#include <optional>
#include <string>

// A node a drop goes to: its files, and its project and name as the tool's window
// title shows them.
struct DropNode {
    QdlObjectFiles files;
    std::string project;
    std::string node;
};

// The node of the chart window with this class name and title. A class that begins
// with "QDL" carries the node's file base (its files without their ending,
// ...\project\nodes\node\node) as its third field, split at blanks, points and
// commas; otherwise the title names project and node ("Quendal - Node: PROJECT/NODE")
// below the project root. Nothing when the window names no node, or names that
// would lead out of the node's folder.
std::optional<DropNode> DropNodeOfWindow(const std::string& className, const std::string& title,
                                         const std::string& projectRoot);
