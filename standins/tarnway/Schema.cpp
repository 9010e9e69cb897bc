// Schema.cpp - creation and recognition of the host database's schema.
//
// The tables, in short: projects and users (passwords only as salted hashes);
// engineering objects in a tree per project with their basic properties (the
// "Customer ID" kind among them, one record per prefix and relative reference
// designation); aspect types registered by aspect systems; aspect instances on
// objects with their absolute reference designations (per designation type and
// rule), references to other aspects and attribute values; command/view
// registrations of aspect types. An object's properties and aspects are found by
// the object's id on every customer-identity and aspect-type query: both are indexed
// by it, so those queries do not scan their tables.
#include "Schema.h"

#include <stdexcept>
#include <string>

namespace tarnway {
namespace {

constexpr const char* kSchemaSql = R"sql(
CREATE TABLE projects (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE
);
CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL
);
CREATE TABLE objects (
    id INTEGER PRIMARY KEY,
    project_id INTEGER NOT NULL REFERENCES projects(id) ON DELETE CASCADE,
    parent_id INTEGER REFERENCES objects(id) ON DELETE CASCADE
);
CREATE TABLE property_kinds (
    id INTEGER PRIMARY KEY,
    description TEXT NOT NULL UNIQUE
);
INSERT INTO property_kinds (description) VALUES ('Customer ID');
CREATE TABLE basic_properties (
    id INTEGER PRIMARY KEY,
    object_id INTEGER NOT NULL REFERENCES objects(id) ON DELETE CASCADE,
    kind_id INTEGER NOT NULL REFERENCES property_kinds(id),
    name TEXT NOT NULL,
    name_code TEXT NOT NULL DEFAULT '',
    prefix TEXT NOT NULL DEFAULT '',
    rel_ref_des TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT ''
);
CREATE INDEX basic_properties_object ON basic_properties(object_id);
CREATE TABLE aspect_types (
    id INTEGER PRIMARY KEY,
    system_abbrev TEXT NOT NULL,
    type_name TEXT NOT NULL,
    description TEXT NOT NULL,
    presentation TEXT NOT NULL,
    library TEXT NOT NULL DEFAULT '',
    default_instance_name TEXT NOT NULL DEFAULT '',
    UNIQUE (system_abbrev, type_name)
);
CREATE TABLE aspects (
    id INTEGER PRIMARY KEY,
    type_id INTEGER NOT NULL REFERENCES aspect_types(id),
    object_id INTEGER NOT NULL REFERENCES objects(id) ON DELETE CASCADE,
    prefix TEXT NOT NULL DEFAULT '',
    rel_ref_des TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    status TEXT NOT NULL DEFAULT ''
);
CREATE INDEX aspects_object ON aspects(object_id);
CREATE TABLE designations (
    id INTEGER PRIMARY KEY,
    aspect_id INTEGER NOT NULL REFERENCES aspects(id) ON DELETE CASCADE,
    des_type TEXT NOT NULL CHECK (des_type IN ('=', '++', '+', '#', '==')),
    rule TEXT NOT NULL CHECK (rule IN ('DOT_SEP', 'NO_SEP')),
    designation TEXT NOT NULL,
    UNIQUE (aspect_id, des_type, rule)
);
CREATE TABLE aspect_references (
    id INTEGER PRIMARY KEY,
    aspect_id INTEGER NOT NULL REFERENCES aspects(id) ON DELETE CASCADE,
    path TEXT NOT NULL,
    referenced_aspect_id INTEGER NOT NULL REFERENCES aspects(id) ON DELETE CASCADE,
    attribute_name TEXT NOT NULL,
    UNIQUE (aspect_id, path)
);
CREATE TABLE attributes (
    aspect_id INTEGER NOT NULL REFERENCES aspects(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (aspect_id, name)
);
CREATE TABLE command_views (
    id INTEGER PRIMARY KEY,
    aspect_type_id INTEGER NOT NULL REFERENCES aspect_types(id) ON DELETE CASCADE,
    command TEXT NOT NULL,
    command_text TEXT NOT NULL,
    view_text TEXT NOT NULL,
    view TEXT NOT NULL,
    UNIQUE (aspect_type_id, command, view)
);
)sql";

int PragmaValue(Database& db, const char* sql) {
    Statement query(db, sql);
    if (!query.Step()) {
        db.Fail("cannot read the database header");
    }
    return query.Long(0);
}

// What every connection sets for itself. A commit waits until the disk holds it
// (synchronous FULL: in the write-ahead log that is one sync of the log per commit),
// so a change the host was told is made survives a power loss, whatever SQLite's
// default for its journal mode was built as.
void SetConnectionOptions(Database& db) {
    db.Exec("PRAGMA foreign_keys = ON");
    db.Exec("PRAGMA synchronous = FULL");
}

} // namespace

void CreateSchema(Database& db) {
    if (Statement tables(db, "SELECT count(*) FROM sqlite_master");
        !tables.Step() || tables.Long(0) != 0 || PragmaValue(db, "PRAGMA user_version") != 0) {
        throw std::runtime_error("'" + db.Path() +
                                 "' already holds a database; a host database is made "
                                 "only in a new file");
    }
    Transaction transaction(db);
    db.Exec(kSchemaSql);
    db.Exec(("PRAGMA application_id = " + std::to_string(kHostApplicationId)).c_str());
    db.Exec(("PRAGMA user_version = " + std::to_string(kHostSchemaVersion)).c_str());
    transaction.Commit();
    // The write-ahead log, kept in the file's header for every later connection: a
    // commit appends to the log and syncs it once, where the rollback journal syncs
    // the journal, its folder and the database itself (four syncs for every host
    // call that marks an aspect). While a connection is open, and after a crash,
    // the files "-wal" and "-shm" beside the database belong to it: the database is
    // copied or moved only with no connection open (the last one to close folds the
    // log into the database and removes both). Where SQLite cannot keep the log it
    // answers with the journal it keeps instead, which is as durable, only slower.
    db.Exec("PRAGMA journal_mode = WAL");
    SetConnectionOptions(db);
}

void CheckSchema(Database& db) {
    int applicationId = 0;
    try {
        applicationId = PragmaValue(db, "PRAGMA application_id");
    } catch (const std::runtime_error&) {
        // SQLite reads the header only here: a file of another kind fails now.
        throw std::runtime_error("'" + db.Path() + "' is not a host database (not a database)");
    }
    if (applicationId != kHostApplicationId) {
        throw std::runtime_error("'" + db.Path() +
                                 "' is not a host database (it holds no host schema)");
    }
    const int version = PragmaValue(db, "PRAGMA user_version");
    if (version != kHostSchemaVersion) {
        throw std::runtime_error("host database '" + db.Path() + "' has schema version " +
                                 std::to_string(version) + ", this host reads version " +
                                 std::to_string(kHostSchemaVersion));
    }
    SetConnectionOptions(db);
}

} // namespace tarnway
