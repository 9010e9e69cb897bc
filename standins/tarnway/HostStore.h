// HostStore.h - the changes of host data that both the host's administration and
// the aspect systems' requests make, each in one place.
//
// `project` limits a change to the aspects and objects of one project; 0 allows
// every project (the host's own administration). Failures throw
// std::runtime_error with a reason that names what was not found.
#pragma once

#include "Sqlite.h"
#include "tw.h"

#include <string>

namespace tarnway::store {

// The project of an object; throws when the object does not exist in `project`.
TwLong ObjectProject(const Database& db, TwLong project, TwLong objectId);
// An object's name and an aspect's description travel one per line in the files of
// the host's export and import (the ID file, the object import file): a text with a
// line break could never arrive whole, so it is refused when it is stored. Throws
// std::runtime_error naming `what`.
void RequireOneLine(const std::string& text, const char* what);
TwLong InsertAspect(Database& db, TwLong project, TwLong typeId, TwLong objectId,
                    const std::string& prefix, const std::string& relRefDes,
                    const std::string& description);
void SetAspectStatus(Database& db, TwLong project, TwLong aspectId, const std::string& status);
void DeleteAspect(Database& db, TwLong project, TwLong aspectId);

struct AspectTypeSpec {
    std::string system;
    std::string typeName;
    std::string description;
    std::string presentation;
    std::string library;
    std::string defaultInstanceName;
};
// Registers a type of an aspect system; the same system and type name again keeps
// its id and takes the new texts.
TwLong RegisterAspectType(Database& db, const AspectTypeSpec& type);

struct CommandViewSpec {
    TwLong aspectTypeId = 0;
    std::string command;
    std::string commandText;
    std::string viewText;
    std::string view;
};
// Registers a command with a view of an aspect type; the same type, command and
// view again keeps its id and takes the new menu texts.
TwLong RegisterCommandView(Database& db, const CommandViewSpec& registration);

} // namespace tarnway::store
