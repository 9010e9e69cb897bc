// HostDatabaseAspectData.cpp - reading back what the host's administration keeps on
// one object or aspect: "Customer ID" records, designations, references, attributes.
#include "tarnway/HostDatabase.h"

#include "Sqlite.h"

namespace tarnway {

// Reads back what is stored on one object or aspect, as one query per kind of data. The rows are
// filled by position, so the order of the selected columns has to match the fields of the row
// type. An id with nothing stored, or an unknown one, gives an empty list rather than an error.
// "Customer ID" records are picked out by the description of their kind, the same text by which
// they are inserted.
std::vector<CustomerId> HostDatabase::CustomerIds(TwLong objectId) const {
    Statement query(*m_db, "SELECT b.name, b.description, b.prefix, b.rel_ref_des "
                           "FROM basic_properties b JOIN property_kinds k ON k.id = b.kind_id "
                           "WHERE b.object_id = ?1 AND k.description = 'Customer ID' "
                           "ORDER BY b.id");
    query.Bind(1, objectId);
    std::vector<CustomerId> rows;
    while (query.Step()) {
        rows.push_back({query.Text(0), query.Text(1), query.Text(2), query.Text(3)});
    }
    return rows;
}

std::vector<DesignationRow> HostDatabase::Designations(TwLong aspectId) const {
    // SetDesignation updates an existing row in place, so a changed designation keeps its position
    // in this order.
    Statement query(*m_db, "SELECT des_type, rule, designation FROM designations "
                           "WHERE aspect_id = ?1 ORDER BY id");
    query.Bind(1, aspectId);
    std::vector<DesignationRow> rows;
    while (query.Step()) {
        rows.push_back({query.Text(0), query.Text(1), query.Text(2)});
    }
    return rows;
}

std::vector<ReferenceRow> HostDatabase::References(TwLong aspectId) const {
    // Finds the references that start at this aspect, not those that point to it.
    Statement query(*m_db, "SELECT path, referenced_aspect_id, attribute_name "
                           "FROM aspect_references WHERE aspect_id = ?1 ORDER BY id");
    query.Bind(1, aspectId);
    std::vector<ReferenceRow> rows;
    while (query.Step()) {
        rows.push_back({query.Text(0), query.Long(1), query.Text(2)});
    }
    return rows;
}

std::vector<AttributeRow> HostDatabase::Attributes(TwLong aspectId) const {
    // Sorted by SQLite's own row number; giving an attribute a new value does not move it.
    Statement query(*m_db, "SELECT name, value FROM attributes WHERE aspect_id = ?1 "
                           "ORDER BY rowid");
    query.Bind(1, aspectId);
    std::vector<AttributeRow> rows;
    while (query.Step()) {
        rows.push_back({query.Text(0), query.Text(1)});
    }
    return rows;
}

} // namespace tarnway
