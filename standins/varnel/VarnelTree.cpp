// VarnelTree.cpp - where a Varnel project keeps its objects.
#include "VarnelTree.h"

#include "VarnelFailure.h"
#include "platform/AsciiText.h"
#include "platform/File.h"

#include <algorithm>
#include <cctype>

namespace varnel {
namespace {

// Builds the backslash paths of a project tree from a root and a project name, and asks the disk
// which objects are there. Paths are plain concatenation, so a name has to pass CheckName before
// it goes into one: the constructor sees to that for the project, RequireObject for an object.
// Nothing is cached, so an answer holds only for the moment of the call.
std::string Join(const std::string& folder, const std::string& name) {
    return folder + "\\" + name;
}

// Cuts at the last dot only: "A.B.ini" gives "A.B", and a name without a dot comes back whole.
std::string StemOf(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

} // namespace

ObjectKind KindOf(long typeNumber) {
    // Checked before the cast, which would let 0 or 4 through as a kind that no switch here
    // handles.
    if (typeNumber < 1 || typeNumber > 3) {
        throw VarnelFailure(badArgument, "no object type " + std::to_string(typeNumber));
    }
    return static_cast<ObjectKind>(typeNumber);
}

const char* KindWord(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::node:
        return "node";
    case ObjectKind::circuit:
        return "circuit";
    case ObjectKind::typeCircuit:
        return "type circuit";
    }
    return "object";
}

void CheckName(const std::string& name, const char* what) {
    // The cast to unsigned char matters where char is signed: a byte from 0x80 up would be
    // negative there, count as below 0x20 and be refused.
    const bool leaves = name.empty() || name == "." || name == ".." ||
                        name.find_first_of("\\/:*?\"<>|") != std::string::npos ||
                        std::any_of(name.begin(), name.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (leaves) {
        throw VarnelFailure(badName, std::string("not a ") + what + " name: \"" + name + "\"");
    }
}

ProjectTree::ProjectTree(std::string root, std::string project)
    : m_root(std::move(root)), m_project(std::move(project)) {
    if (m_root.empty()) {
        throw VarnelFailure(badName, "no project root");
    }
    CheckName(m_project, "project");
}

std::string ProjectTree::ProjectDir() const {
    return Join(m_root, m_project);
}
std::string ProjectTree::OptionsFile() const {
    return Join(ProjectDir(), m_project + ".INI");
}
std::string ProjectTree::RootListFile() const {
    return Join(m_root, "Projroot.ini");
}
std::string ProjectTree::NodesDir() const {
    return Join(ProjectDir(), "nodes");
}
std::string ProjectTree::NodeDir(const std::string& node) const {
    return Join(NodesDir(), node);
}

// Only a node has a folder of its own; circuits and type circuits share one per kind, so the name
// is ignored for them and Objects can pass an empty one.
std::string ProjectTree::ObjectDir(ObjectKind kind, const std::string& name) const {
    switch (kind) {
    case ObjectKind::node:
        return NodeDir(name);
    case ObjectKind::circuit:
        return Join(NodesDir(), "pr_ci\\cidata");
    case ObjectKind::typeCircuit:
        return Join(NodesDir(), "pr_tc\\tcdata");
    }
    return {};
}

std::string ProjectTree::ObjectIni(ObjectKind kind, const std::string& name) const {
    return Join(ObjectDir(kind, name), name + ".ini");
}

bool ProjectTree::Exists() const {
    return platform::FileExists(OptionsFile());
}

void ProjectTree::RequireExists() const {
    if (!Exists()) {
        throw VarnelFailure(noProject, "no project " + m_project + " in " + m_root);
    }
}

bool ProjectTree::HasObject(ObjectKind kind, const std::string& name) const {
    return platform::FileExists(ObjectIni(kind, name));
}

void ProjectTree::RequireObject(ObjectKind kind, const std::string& name) const {
    // The name is checked before it enters a path, and the project before the object, so a missing
    // project is reported as noProject, not objectNotFound.
    CheckName(name, KindWord(kind));
    RequireExists();
    if (!HasObject(kind, name)) {
        throw VarnelFailure(objectNotFound, std::string("no ") + KindWord(kind) + " " + name);
    }
}

std::vector<std::string> ProjectTree::Objects(ObjectKind kind) const {
    std::vector<std::string> names;
    if (kind == ObjectKind::node) {
        for (const std::string& entry : platform::FindFiles(Join(NodesDir(), "*"))) {
            // The circuit folders lie among the node folders. Other entries count only with their
            // own ini file, as N1 with nodes\N1\N1.ini.
            if (!platform::EqualNoCase(entry, "pr_ci") && !platform::EqualNoCase(entry, "pr_tc") &&
                HasObject(kind, entry)) {
                names.push_back(entry);
            }
        }
        return names;
    }
    for (const std::string& file : platform::FindFiles(Join(ObjectDir(kind, {}), "*.ini"))) {
        names.push_back(StemOf(file));
    }
    return names;
}

} // namespace varnel
