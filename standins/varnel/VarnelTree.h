// VarnelTree.h - where a Varnel project keeps its objects.
//
// For project root R and project P: R\P\P.INI (options); the node folder
// R\P\nodes\<node> with <node>.ini, <node>.ODB, pcdata and DBDATA; the circuits in
// R\P\nodes\pr_ci\cidata (<c>.ini, <c>.odb, <c>.CIS); the type circuits in
// R\P\nodes\pr_tc\tcdata (<t>.ini, <t>.ODB, <t>.TCS). R\Projroot.ini lists the projects the server
// administers in the root. Every object ini file holds a section of its values.
#pragma once

#include <string>
#include <vector>

namespace varnel {

// The kinds of objects, by their type number.
enum class ObjectKind { node = 1, circuit = 2, typeCircuit = 3 };

// The kind of a type number 1 to 3; VarnelFailure badArgument for any other.
ObjectKind KindOf(long typeNumber);
// "node", "circuit", "type circuit".
const char* KindWord(ObjectKind kind);

// Throws VarnelFailure badName unless the name can stand as one folder or file
// name inside the tree: not empty, no separators, drive colons or wildcards, not
// "." or "..".
void CheckName(const std::string& name, const char* what);

class ProjectTree {
public:
    // Checks the project name; the root is any folder.
    ProjectTree(std::string root, std::string project);

    const std::string& Root() const noexcept { return m_root; }
    const std::string& Project() const noexcept { return m_project; }
    std::string ProjectDir() const;
    std::string OptionsFile() const;
    std::string RootListFile() const; // R\Projroot.ini
    std::string NodesDir() const;
    std::string NodeDir(const std::string& node) const;
    // The folder that holds an object's files: the node folder, cidata or tcdata.
    std::string ObjectDir(ObjectKind kind, const std::string& name) const;
    std::string ObjectIni(ObjectKind kind, const std::string& name) const;

    bool Exists() const;        // the options file is there
    void RequireExists() const; // else VarnelFailure noProject
    bool HasObject(ObjectKind kind, const std::string& name) const;
    void RequireObject(ObjectKind kind, const std::string& name) const; // else objectNotFound
    std::vector<std::string> Objects(ObjectKind kind) const;            // names, sorted

private:
    std::string m_root;
    std::string m_project;
};

} // namespace varnel
