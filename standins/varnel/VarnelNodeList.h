// VarnelNodeList.h - the project's node list R\P\nodes.dat, which Varnel keeps for
// the tools that list a project node by node: one node name a line, in upper case,
// in the order the nodes were made, each line ended by CR LF.
#pragma once

#include "VarnelTree.h"

#include <string>

namespace varnel {

std::string NodeListFile(const ProjectTree& tree);
// An empty list, for a new project.
void StartNodeList(const ProjectTree& tree);
// The node at the end of the list (once: a line that names it already goes).
void AddToNodeList(const ProjectTree& tree, const std::string& node);
void RemoveFromNodeList(const ProjectTree& tree, const std::string& node);

} // namespace varnel
