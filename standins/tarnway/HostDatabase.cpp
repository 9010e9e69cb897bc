// HostDatabase.cpp - the host's own administration of its database.
#include "tarnway/HostDatabase.h"

#include "HostStore.h"
#include "Password.h"
#include "Schema.h"
#include "Sqlite.h"

#include <stdexcept>

namespace tarnway {
namespace {

// Creates, opens, fills and lists the host database for the host itself. The object owns one
// Database, and its methods run their statements on it. Changes to aspects and aspect types go
// through the store functions, with project 0 where they take a project, which lifts the limit to
// one project; the other tables are written here directly. Adding an object can take several
// inserts, so the public methods open the transaction and InsertObject works inside it. Input that
// is refused ends in an exception.
bool IsDesignationType(const std::string& type) {
    return type == "=" || type == "++" || type == "+" || type == "#" || type == "==";
}

bool IsRule(const std::string& rule) {
    return rule == "DOT_SEP" || rule == "NO_SEP";
}

// The kind's id is not known here, so the INSERT selects it from property_kinds by its
// description. This relies on that row being there: the SELECT supplies the record to insert, and
// the id returned is that of the new record.
TwLong InsertCustomerId(Database& db, TwLong objectId, const CustomerId& customerId) {
    store::RequireOneLine(customerId.name, "an engineering object's name");
    Statement insert(db, "INSERT INTO basic_properties (object_id, kind_id, name, prefix, "
                         "rel_ref_des, description) SELECT ?1, id, ?2, ?3, ?4, ?5 "
                         "FROM property_kinds WHERE description = 'Customer ID'");
    insert.Bind(1, objectId).Bind(2, customerId.name).Bind(3, customerId.prefix);
    insert.Bind(4, customerId.relRefDes).Bind(5, customerId.description).Run();
    return db.LastInsertId();
}

// An object of the project with its "Customer ID", inside the caller's transaction.
TwLong InsertObject(Database& db, TwLong projectId, const CustomerId& customerId, TwLong parentId) {
    // A parent has to be an object of the same project; ObjectProject throws otherwise. Parent 0
    // means a top-level object and skips the check.
    if (parentId != 0) {
        store::ObjectProject(db, projectId, parentId);
    }
    // nullif stores parent 0 as NULL and parent 7 as 7. Selecting from projects makes an unknown
    // project insert no row, which the test of Changes() then reports.
    Statement insert(db, "INSERT INTO objects (project_id, parent_id) "
                         "SELECT id, nullif(?2, 0) FROM projects WHERE id = ?1");
    insert.Bind(1, projectId).Bind(2, parentId).Run();
    if (db.Changes() == 0) {
        throw std::runtime_error("project " + std::to_string(projectId) + " does not exist");
    }
    // The id has to be read before InsertCustomerId runs, because its insert replaces the
    // database's last insert id.
    const TwLong objectId = db.LastInsertId();
    // An empty name means an object without a "Customer ID"; the other fields of customerId are
    // then not stored.
    if (!customerId.name.empty()) {
        InsertCustomerId(db, objectId, customerId);
    }
    return objectId;
}

} // namespace

HostDatabase::HostDatabase(std::unique_ptr<Database> db) : m_db(std::move(db)) {}
// The moves and the destructor are defaulted here, where Sqlite.h has made Database a complete
// type; unique_ptr needs that to delete it. A moved-from HostDatabase holds no database, and its
// methods must not be called.
HostDatabase::HostDatabase(HostDatabase&& other) noexcept = default;
HostDatabase& HostDatabase::operator=(HostDatabase&& other) noexcept = default;
HostDatabase::~HostDatabase() = default;

HostDatabase HostDatabase::Create(const std::string& path) {
    auto db = std::make_unique<Database>(Database::OpenOrCreate(path));
    CreateSchema(*db);
    return HostDatabase(std::move(db));
}

// In contrast to Create, this expects the file and its tables to be there already. If the check
// throws, the unique_ptr releases the database.
HostDatabase HostDatabase::Open(const std::string& path) {
    auto db = std::make_unique<Database>(Database::OpenExisting(path));
    CheckSchema(*db);
    return HostDatabase(std::move(db));
}

TwLong HostDatabase::AddProject(const std::string& name) {
    if (name.empty()) {
        throw std::runtime_error("a project needs a name");
    }
    Statement insert(*m_db, "INSERT INTO projects (name) VALUES (?1)");
    insert.Bind(1, name).Run();
    return m_db->LastInsertId();
}

// An unknown name throws rather than yielding 0, the value that stands for every project in the
// store functions.
TwLong HostDatabase::ProjectId(const std::string& name) const {
    Statement query(*m_db, "SELECT id FROM projects WHERE name = ?1");
    query.Bind(1, name);
    if (!query.Step()) {
        throw std::runtime_error("the host database has no project '" + name + "'");
    }
    return query.Long(0);
}

std::vector<ProjectRow> HostDatabase::Projects() const {
    Statement query(*m_db, "SELECT id, name FROM projects ORDER BY id");
    std::vector<ProjectRow> rows;
    while (query.Step()) {
        rows.push_back({query.Long(0), query.Text(1)});
    }
    return rows;
}

// An id that matches no project deletes nothing and is not reported.
void HostDatabase::RemoveProject(TwLong projectId) {
    Statement remove(*m_db, "DELETE FROM projects WHERE id = ?1");
    remove.Bind(1, projectId).Run();
}

void HostDatabase::AddUser(const std::string& name, const std::string& password) {
    if (name.empty()) {
        throw std::runtime_error("a user needs a name");
    }
    Statement insert(*m_db, "INSERT INTO users (name, password_hash) VALUES (?1, ?2)");
    // Only the hash is stored. Connecting passes it to VerifyPassword together with the password
    // given, so both sides have to agree on its format.
    insert.Bind(1, name).Bind(2, HashPassword(password)).Run();
}

// Commit is reached only when the object and, if it has a name, its "Customer ID" have both been
// inserted.
TwLong HostDatabase::AddObject(TwLong projectId, const CustomerId& customerId, TwLong parentId) {
    Transaction transaction(*m_db);
    const TwLong objectId = InsertObject(*m_db, projectId, customerId, parentId);
    transaction.Commit();
    return objectId;
}

// The aspect goes on the object created here, so aspect.objectId is not read. The object is
// top-level, and the pair holds the object's id first, then the aspect's.
std::pair<TwLong, TwLong> HostDatabase::AddObjectWithAspect(TwLong projectId,
                                                            const CustomerId& customerId,
                                                            const NewAspect& aspect) {
    Transaction transaction(*m_db);
    const TwLong objectId = InsertObject(*m_db, projectId, customerId, 0);
    const TwLong aspectId = store::InsertAspect(*m_db, 0, aspect.typeId, objectId, aspect.prefix,
                                                aspect.relRefDes, aspect.description);
    transaction.Commit();
    return {objectId, aspectId};
}

TwLong HostDatabase::AddCustomerId(TwLong objectId, const CustomerId& customerId) {
    // Called only for its check: an unknown object throws an error that names its id before
    // anything is inserted.
    store::ObjectProject(*m_db, 0, objectId);
    return InsertCustomerId(*m_db, objectId, customerId);
}

TwLong HostDatabase::AddAspectType(const std::string& system, const std::string& typeName,
                                   const std::string& description,
                                   const std::string& presentation) {
    // The two empty texts are the library and the default instance name. Registering an existing
    // type again through this method therefore empties both.
    return store::RegisterAspectType(*m_db, {system, typeName, description, presentation, "", ""});
}

TwLong HostDatabase::AddAspect(const NewAspect& aspect) {
    return store::InsertAspect(*m_db, 0, aspect.typeId, aspect.objectId, aspect.prefix,
                               aspect.relRefDes, aspect.description);
}

void HostDatabase::SetAspectStatus(TwLong aspectId, const std::string& status) {
    store::SetAspectStatus(*m_db, 0, aspectId, status);
}

void HostDatabase::RemoveAspect(TwLong aspectId) {
    store::DeleteAspect(*m_db, 0, aspectId);
}

void HostDatabase::SetDesignation(TwLong aspectId, const std::string& type, const std::string& rule,
                                  const std::string& designation) {
    // The type and the rule are checked first, so a value outside the two lists raises
    // InvalidHostValue and leaves the table unchanged.
    if (!IsDesignationType(type)) {
        throw InvalidHostValue("'" + type + "' is not a designation type (=, ++, +, #, ==)");
    }
    if (!IsRule(rule)) {
        throw InvalidHostValue("'" + rule + "' is not a designation rule (DOT_SEP, NO_SEP)");
    }
    // One row exists per aspect, type and rule. Setting "=" with DOT_SEP twice leaves one row with
    // the second designation, while "=" with NO_SEP gets a row of its own.
    Statement upsert(*m_db, "INSERT INTO designations (aspect_id, des_type, rule, designation) "
                            "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (aspect_id, des_type, rule) "
                            "DO UPDATE SET designation = excluded.designation");
    upsert.Bind(1, aspectId).Bind(2, type).Bind(3, rule).Bind(4, designation).Run();
}

void HostDatabase::AddReference(TwLong aspectId, const std::string& path, TwLong referencedAspectId,
                                const std::string& attributeName) {
    Statement insert(*m_db, "INSERT INTO aspect_references (aspect_id, path, "
                            "referenced_aspect_id, attribute_name) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, aspectId).Bind(2, path).Bind(3, referencedAspectId).Bind(4, attributeName);
    insert.Run();
}

void HostDatabase::SetAttribute(TwLong aspectId, const std::string& name,
                                const std::string& value) {
    // A name occurs once per aspect: setting it again replaces the value in the existing row.
    Statement upsert(*m_db, "INSERT INTO attributes (aspect_id, name, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (aspect_id, name) DO UPDATE SET value = excluded.value");
    upsert.Bind(1, aspectId).Bind(2, name).Bind(3, value).Run();
}

std::vector<ObjectRow> HostDatabase::Objects(TwLong projectId) const {
    // The subselect joins only the record with the lowest id, so an object with records 4 and 9
    // appears once, with record 4. The LEFT JOIN keeps objects that have no record. coalesce turns
    // a NULL parent back into the 0 that AddObject accepts.
    Statement query(*m_db,
                    "SELECT o.id, coalesce(o.parent_id, 0), b.name, b.description, b.prefix, "
                    "b.rel_ref_des FROM objects o LEFT JOIN basic_properties b ON b.id = "
                    "(SELECT min(id) FROM basic_properties WHERE object_id = o.id) "
                    "WHERE o.project_id = ?1 ORDER BY o.id");
    query.Bind(1, projectId);
    std::vector<ObjectRow> rows;
    while (query.Step()) {
        // Fields are filled by position. The inner braces take name, description, prefix,
        // rel_ref_des, which is not the column order InsertCustomerId writes in.
        rows.push_back({query.Long(0),
                        query.Long(1),
                        {query.Text(2), query.Text(3), query.Text(4), query.Text(5)}});
    }
    return rows;
}

std::vector<AspectRow> HostDatabase::Aspects(TwLong projectId) const {
    // The project is reached through the aspect's object, hence the join.
    Statement query(*m_db, "SELECT a.id, a.type_id, a.object_id, a.prefix, a.rel_ref_des, "
                           "a.description, a.status FROM aspects a JOIN objects o ON "
                           "o.id = a.object_id WHERE o.project_id = ?1 ORDER BY a.id");
    query.Bind(1, projectId);
    std::vector<AspectRow> rows;
    while (query.Step()) {
        rows.push_back({query.Long(0), query.Long(1), query.Long(2), query.Text(3), query.Text(4),
                        query.Text(5), query.Text(6)});
    }
    return rows;
}

std::vector<AspectTypeRow> HostDatabase::AspectTypes() const {
    Statement query(*m_db, "SELECT id, system_abbrev, type_name, description, presentation "
                           "FROM aspect_types ORDER BY id");
    std::vector<AspectTypeRow> rows;
    while (query.Step()) {
        rows.push_back({query.Long(0), query.Text(1), query.Text(2), query.Text(3), query.Text(4)});
    }
    return rows;
}

std::vector<RegistrationRow> HostDatabase::Registrations() const {
    Statement query(*m_db, "SELECT id, aspect_type_id, command, command_text, view_text, view "
                           "FROM command_views ORDER BY id");
    std::vector<RegistrationRow> rows;
    while (query.Step()) {
        rows.push_back({query.Long(0), query.Long(1), query.Text(2), query.Text(3), query.Text(4),
                        query.Text(5)});
    }
    return rows;
}

} // namespace tarnway
