// VarnelStore.h - what the administration server does to the project tree.
//
// Every operation checks what it needs (project there, object there or not yet
// there) and throws VarnelFailure when it cannot be done; an object that cannot be
// made completely is removed again, so no half object stays behind.
#pragma once

#include "VarnelTree.h"

#include "EovrnVersion.h"

#include <string>
#include <utility>
#include <vector>

namespace varnel {

// Keys and values of an object's ini section of values, in the order written.
using ObjectValues = std::vector<std::pair<std::string, std::string>>;

// The Varnel version the server writes into the projects it makes.
inline constexpr const char* kVarnelVersion = eovrn::kVersionText;

// Projects ------------------------------------------------------------------
void CreateProject(const ProjectTree& tree);
void DeleteProject(const ProjectTree& tree);
// Takes a project folder that arrived from elsewhere into the root's project list.
void AddAdministrationData(const ProjectTree& tree);
// Writes the requested options; returns the text of the options now set.
std::string SetOptions(const ProjectTree& tree,
                       const std::vector<std::pair<std::string, std::string>>& options);

// Objects -------------------------------------------------------------------
ObjectValues DefaultObjectValues(ObjectKind kind);
// The objectValues of an import: NetNode … Option15 for nodes, QDLVersion …
// Option15 for circuits, as the import methods take them after the name.
ObjectValues ImportedObjectValues(ObjectKind kind, const std::vector<std::string>& values);

// Makes an empty or imported object; a node or circuit that is there already is
// refused (objectExists). A type circuit may stand behind several aspects (Type
// Circuit and DBElement aspects of several objects share it), so making or importing
// one that is there already is done and leaves it exactly as it was, its values
// included: the library relies only on the type circuit existing afterwards, finds
// its name mapped already and asks its user whether the new aspect is to refer to it.
void CreateObject(const ProjectTree& tree, ObjectKind kind, const std::string& name,
                  const ObjectValues& objectValues);
void CopyObject(const ProjectTree& source, const std::string& sourceName, const ProjectTree& target,
                const std::string& targetName, ObjectKind kind);
void DeleteObject(const ProjectTree& tree, ObjectKind kind, const std::string& name);
// Locks an unlocked object and unlocks a locked one; returns whether it is locked now.
bool LockUnlock(const ProjectTree& tree, ObjectKind kind, const std::string& name);
// Records a maintenance operation (Convert, Extract, Split, Concatenate) of a node.
void RecordNodeOperation(const ProjectTree& tree, const std::string& node,
                         const std::string& operation);

} // namespace varnel
