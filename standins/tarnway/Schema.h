// Schema.h - the host database's tables, created and recognised by this library.
//
// A host database carries the application id "TWHD" and a schema version in its
// header (PRAGMA application_id, user_version); a file without both is not ours.
#pragma once

#include "Sqlite.h"

namespace tarnway {

inline constexpr int kHostApplicationId = 0x54574844; // "TWHD"
inline constexpr int kHostSchemaVersion = 1;

// Creates the tables in an empty database; refuses a database that holds anything.
void CreateSchema(Database& db);
// Throws std::runtime_error with a reason a person can act on when the file is not
// a host database of this schema version.
void CheckSchema(Database& db);

} // namespace tarnway
