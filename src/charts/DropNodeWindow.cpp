// DropNodeWindow.cpp - the node of a chart window, from its class name or its title.
#include "charts/DropNodeWindow.h"

#include "charts/QdlConnection.h"
#include "common/Message.h"
#include "common/ResourceIds.h"

#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kToolClassPrefix = "QDL";
constexpr std::string_view kClassSeparators = " .,";

// The parts of a text between separators; separators in a row make no empty part.
std::vector<std::string> Split(const std::string& text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t at = text.find_first_not_of(separators);
    while (at != std::string::npos) {
        const std::size_t end = text.find_first_of(separators, at);
        parts.push_back(text.substr(at, end == std::string::npos ? end : end - at));
        at = end == std::string::npos ? end : text.find_first_not_of(separators, end);
    }
    return parts;
}

// The node of a file base ...\project\nodes\node\node.
DropNode NodeOfFileBase(const std::string& base) {
    DropNode node;
    const std::size_t slash = base.rfind('\\');
    node.files.directory = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
    node.files.iniFile = base + ".INI";
    node.files.odbFile = base + ".ODB";
    node.node = base.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::vector<std::string> folders = Split(node.files.directory, "\\");
    if (folders.size() >= 3) {
        node.project = folders[folders.size() - 3];
    }
    return node;
}

bool IsName(const std::string& name) {
    return !name.empty() && name != ".." && name.find_first_of("\\/") == std::string::npos;
}

} // namespace

std::optional<DropNode> DropNodeOfWindow(const std::string& className, const std::string& title,
                                         const std::string& projectRoot) {
    if (className.starts_with(kToolClassPrefix)) {
        const std::vector<std::string> fields = Split(className, kClassSeparators);
        return fields.size() >= 3 ? std::optional(NodeOfFileBase(fields[2])) : std::nullopt;
    }
    const std::string nodePart = GLoadString(IDS_QDL_TITLE_NODE);
    const std::size_t named = title.find(nodePart);
    if (named == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t projectAt = named + nodePart.size();
    const std::size_t slash = title.find('/', projectAt);
    if (slash == std::string::npos) {
        return std::nullopt;
    }
    DropNode node;
    node.project = title.substr(projectAt, slash - projectAt);
    node.node = title.substr(slash + 1);
    // Names, not paths: a title cannot lead the drop to files outside the node's folder.
    if (!IsName(node.project) || !IsName(node.node)) {
        return std::nullopt;
    }
    node.files = QdlNodeFiles(projectRoot, node.project, node.node);
    node.files.iniFile = node.files.directory + node.node + ".INI";
    return node;
}
