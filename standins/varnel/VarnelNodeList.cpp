// VarnelNodeList.cpp - the project's node list, rewritten whole at every change.
#include "VarnelNodeList.h"

#include "VarnelFailure.h"

#include "platform/AsciiText.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/TextLines.h"

#include <vector>

namespace varnel {
namespace {

// Keeps a project's node list by reading all of nodes.dat, changing the names in memory and
// writing the whole file back. Adding and removing both go through WithoutNode, which ignores
// case, so adding a name again leaves one line of it. A missing file reads as an empty list, and
// file exceptions come out as VarnelFailure fileFailure.
std::vector<std::string> ReadNodeList(const ProjectTree& tree) {
    const std::string path = NodeListFile(tree);
    if (!platform::FileExists(path)) {
        return {};
    }
    try {
        return platform::TextLines(platform::ReadWholeFile(path));
    } catch (const CFileException&) {
        throw VarnelFailure(fileFailure, "cannot read " + path);
    }
}

void WriteNodeList(const ProjectTree& tree, const std::vector<std::string>& nodes) {
    std::string text;
    for (const std::string& node : nodes) {
        text += node + "\r\n";
    }
    try {
        platform::ReplaceFileContent(NodeListFile(tree), text.data(), text.size());
    } catch (const CFileException&) {
        throw VarnelFailure(fileFailure, "cannot write " + NodeListFile(tree));
    }
}

std::vector<std::string> WithoutNode(std::vector<std::string> nodes, const std::string& node) {
    std::erase_if(nodes,
                  [&](const std::string& line) { return platform::EqualNoCase(line, node); });
    return nodes;
}

} // namespace

std::string NodeListFile(const ProjectTree& tree) {
    return tree.ProjectDir() + "\\nodes.dat";
}

void StartNodeList(const ProjectTree& tree) {
    WriteNodeList(tree, {});
}

// The old line goes before the new one is appended, so a node made again moves to the end: with A,
// B, C listed, adding b leaves A, C, B.
void AddToNodeList(const ProjectTree& tree, const std::string& node) {
    std::vector<std::string> nodes = WithoutNode(ReadNodeList(tree), node);
    nodes.push_back(platform::AsciiUpperCase(node));
    WriteNodeList(tree, nodes);
}

// A name that is not listed is no error: the file is rewritten with the same names.
void RemoveFromNodeList(const ProjectTree& tree, const std::string& node) {
    WriteNodeList(tree, WithoutNode(ReadNodeList(tree), node));
}

} // namespace varnel
