// HostDatabase.h - administration of the host database, for the host simulator.
//
// A host database is an SQLite file made by Create; everything the host holds for
// the aspect systems is in it: projects, users, engineering objects with their
// "Customer ID", aspect types, aspects with their absolute reference
// designations, references and attributes, and command/view registrations.
// Every method throws std::runtime_error with a clear reason when it fails.
#pragma once

#include "tw.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarnway {

class Database;

// A value the host does not take (a designation type or rule it does not know): the
// caller's mistake, not the database's.
class InvalidHostValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The "Customer ID" of an engineering object: valid for one prefix and relative
// reference designation (both empty: the object's default).
struct CustomerId {
    std::string name;
    std::string description;
    std::string prefix;
    std::string relRefDes;
};

struct NewAspect {
    TwLong typeId = 0;
    TwLong objectId = 0;
    std::string prefix;
    std::string relRefDes;
    std::string description;
};

struct ProjectRow {
    TwLong id = 0;
    std::string name;
};

struct ObjectRow {
    TwLong id = 0;
    TwLong parentId = 0;   // 0 for a root of the structure tree
    CustomerId customerId; // the object's first "Customer ID"
};

struct AspectRow {
    TwLong id = 0;
    TwLong typeId = 0;
    TwLong objectId = 0;
    std::string prefix;
    std::string relRefDes;
    std::string description;
    std::string status;
};

struct AspectTypeRow {
    TwLong id = 0;
    std::string system;
    std::string typeName;
    std::string description;
    std::string presentation;
};

struct RegistrationRow {
    TwLong id = 0;
    TwLong aspectTypeId = 0;
    std::string command;
    std::string commandText;
    std::string viewText;
    std::string view;
};

// What the host keeps on one aspect: an absolute reference designation, a
// reference path and an attribute value.
struct DesignationRow {
    std::string type;
    std::string rule;
    std::string designation;
};

struct ReferenceRow {
    std::string path;
    TwLong referencedAspectId = 0;
    std::string attributeName;
};

struct AttributeRow {
    std::string name;
    std::string value;
};

class HostDatabase {
public:
    // Makes a new host database; refuses a file that already holds a database.
    static HostDatabase Create(const std::string& path);
    // Opens an existing host database of this schema version.
    static HostDatabase Open(const std::string& path);

    HostDatabase(HostDatabase&& other) noexcept;
    HostDatabase& operator=(HostDatabase&& other) noexcept;
    ~HostDatabase();

    TwLong AddProject(const std::string& name);
    TwLong ProjectId(const std::string& name) const;
    // Every project, in the order they were made.
    std::vector<ProjectRow> Projects() const;
    // The project with its objects and their aspects.
    void RemoveProject(TwLong projectId);
    // The password is kept only as a salted hash.
    void AddUser(const std::string& name, const std::string& password);

    // An engineering object of a project with its "Customer ID", below `parentId`
    // (0: a root of the structure tree). A "Customer ID" without a name is not
    // recorded: the object then has no basic property.
    TwLong AddObject(TwLong projectId, const CustomerId& customerId, TwLong parentId = 0);
    // A root object with its "Customer ID" and its first aspect (`aspect.objectId` is
    // not looked at), as one change: both are made or neither. The object's id and the
    // aspect's.
    std::pair<TwLong, TwLong> AddObjectWithAspect(TwLong projectId, const CustomerId& customerId,
                                                  const NewAspect& aspect);
    // A further "Customer ID" record of an object.
    TwLong AddCustomerId(TwLong objectId, const CustomerId& customerId);

    // The same system and type name again keeps the type's id.
    TwLong AddAspectType(const std::string& system, const std::string& typeName,
                         const std::string& description, const std::string& presentation);
    TwLong AddAspect(const NewAspect& aspect);
    void SetAspectStatus(TwLong aspectId, const std::string& status);
    void RemoveAspect(TwLong aspectId);
    // type: "=", "++", "+", "#" or "=="; rule: "DOT_SEP" or "NO_SEP".
    void SetDesignation(TwLong aspectId, const std::string& type, const std::string& rule,
                        const std::string& designation);
    // A reference path of an aspect (the text of a parameter reference up to and
    // including its last point) leads to an attribute of another aspect.
    void AddReference(TwLong aspectId, const std::string& path, TwLong referencedAspectId,
                      const std::string& attributeName);
    void SetAttribute(TwLong aspectId, const std::string& name, const std::string& value);

    std::vector<ObjectRow> Objects(TwLong projectId) const;
    std::vector<AspectRow> Aspects(TwLong projectId) const;
    std::vector<AspectTypeRow> AspectTypes() const;
    std::vector<RegistrationRow> Registrations() const;
    // Every "Customer ID" record of an object, in the order they were made.
    std::vector<CustomerId> CustomerIds(TwLong objectId) const;
    // An aspect's designations (by type and rule), references (by path) and
    // attributes (by name).
    std::vector<DesignationRow> Designations(TwLong aspectId) const;
    std::vector<ReferenceRow> References(TwLong aspectId) const;
    std::vector<AttributeRow> Attributes(TwLong aspectId) const;

private:
    explicit HostDatabase(std::unique_ptr<Database> db);
    std::unique_ptr<Database> m_db;
};

} // namespace tarnway
