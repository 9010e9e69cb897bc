// HostStore.cpp - the shared changes of host data.
#include "HostStore.h"

#include <stdexcept>

namespace tarnway::store {
namespace {

// Every statement that touches one aspect checks that it belongs to the project.
constexpr const char* kAspectInProject =
    "SELECT a.id FROM aspects a JOIN objects o ON o.id = a.object_id "
    "WHERE a.id = ?1 AND (?2 = 0 OR o.project_id = ?2)";

// Guards the UPDATE and DELETE below, which would otherwise change no row and say nothing. For
// aspect 12 in project 3, project 3 or 0 passes and project 4 throws. An aspect of another project
// gets the same text as one that does not exist.
void RequireAspect(const Database& db, TwLong project, TwLong aspectId) {
    Statement query(db, kAspectInProject);
    query.Bind(1, aspectId).Bind(2, project);
    if (!query.Step()) {
        throw std::runtime_error("aspect instance " + std::to_string(aspectId) + " does not exist");
    }
}

// Takes no project: aspect types are looked up across the whole database.
void RequireAspectType(const Database& db, TwLong typeId) {
    Statement query(db, "SELECT id FROM aspect_types WHERE id = ?1");
    query.Bind(1, typeId);
    if (!query.Step()) {
        throw std::runtime_error("aspect type " + std::to_string(typeId) + " does not exist");
    }
}

} // namespace

// Serves both as a look-up and as a check: InsertAspect ignores the result and relies on the
// throw. With project 0 the first half of the OR holds, and any existing object is found.
TwLong ObjectProject(const Database& db, TwLong project, TwLong objectId) {
    Statement query(db, "SELECT project_id FROM objects WHERE id = ?1 AND (?2 = 0 OR "
                        "project_id = ?2)");
    query.Bind(1, objectId).Bind(2, project);
    if (!query.Step()) {
        throw std::runtime_error("engineering object " + std::to_string(objectId) +
                                 " does not exist");
    }
    return query.Long(0);
}

void RequireOneLine(const std::string& text, const char* what) {
    // Either character alone is enough to refuse the text, so "a\rb" fails just as "a\r\nb" does.
    // An empty text passes.
    if (text.find_first_of("\r\n") != std::string::npos) {
        throw std::runtime_error(std::string(what) + " must be one line: it holds a line break");
    }
}

TwLong InsertAspect(Database& db, TwLong project, TwLong typeId, TwLong objectId,
                    const std::string& prefix, const std::string& relRefDes,
                    const std::string& description) {
    // All three checks come before the insert, so a refusal names the description, object or type
    // at fault and no row has been written.
    RequireOneLine(description, "an aspect's description");
    ObjectProject(db, project, objectId);
    RequireAspectType(db, typeId);
    // The status is not among the columns, so a new aspect starts with whatever the schema gives
    // it; SetAspectStatus changes it later.
    Statement insert(db, "INSERT INTO aspects (type_id, object_id, prefix, rel_ref_des, "
                         "description) VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, typeId).Bind(2, objectId).Bind(3, prefix).Bind(4, relRefDes);
    insert.Bind(5, description).Run();
    return db.LastInsertId();
}

void SetAspectStatus(Database& db, TwLong project, TwLong aspectId, const std::string& status) {
    RequireAspect(db, project, aspectId);
    Statement update(db, "UPDATE aspects SET status = ?2 WHERE id = ?1");
    // The status text is stored as given, without comparing it to a list of known values.
    update.Bind(1, aspectId).Bind(2, status).Run();
}

void DeleteAspect(Database& db, TwLong project, TwLong aspectId) {
    RequireAspect(db, project, aspectId);
    Statement remove(db, "DELETE FROM aspects WHERE id = ?1");
    remove.Bind(1, aspectId).Run();
}

TwLong RegisterAspectType(Database& db, const AspectTypeSpec& type) {
    if (type.system.empty() || type.typeName.empty()) {
        throw std::runtime_error("an aspect type needs a system and a type name");
    }
    // A known system and type name updates the row in place. If the pair already has id 5, the
    // call returns 5 again, with all four other texts replaced, empty ones included. RETURNING
    // supplies the id in both cases; the last insert id would not do, since an update does not set
    // it.
    Statement upsert(db,
                     "INSERT INTO aspect_types (system_abbrev, type_name, description, "
                     "presentation, library, default_instance_name) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                     "ON CONFLICT (system_abbrev, type_name) DO UPDATE SET "
                     "description = excluded.description, presentation = excluded.presentation, "
                     "library = excluded.library, "
                     "default_instance_name = excluded.default_instance_name "
                     "RETURNING id");
    upsert.Bind(1, type.system).Bind(2, type.typeName).Bind(3, type.description);
    upsert.Bind(4, type.presentation).Bind(5, type.library).Bind(6, type.defaultInstanceName);
    if (!upsert.Step()) {
        db.Fail("aspect type not registered");
    }
    // The id is copied out before Run moves the statement on, because a column can be read only
    // while its row is current.
    const TwLong id = upsert.Long(0);
    upsert.Run();
    return id;
}

TwLong RegisterCommandView(Database& db, const CommandViewSpec& registration) {
    // Checked first, so an unknown type is reported by its id.
    RequireAspectType(db, registration.aspectTypeId);
    if (registration.command.empty() || registration.view.empty()) {
        throw std::runtime_error("a registration needs a command and a view name");
    }
    // The view is part of the key. One command registered with views A and B makes two rows;
    // registering it with A again changes only the menu texts of the first and returns that row's
    // id.
    Statement upsert(db, "INSERT INTO command_views (aspect_type_id, command, command_text, "
                         "view_text, view) VALUES (?1, ?2, ?3, ?4, ?5) "
                         "ON CONFLICT (aspect_type_id, command, view) DO UPDATE SET "
                         "command_text = excluded.command_text, view_text = excluded.view_text "
                         "RETURNING id");
    upsert.Bind(1, registration.aspectTypeId).Bind(2, registration.command);
    upsert.Bind(3, registration.commandText).Bind(4, registration.viewText);
    upsert.Bind(5, registration.view);
    if (!upsert.Step()) {
        db.Fail("command and view not registered");
    }
    const TwLong id = upsert.Long(0);
    upsert.Run();
    return id;
}

} // namespace tarnway::store
