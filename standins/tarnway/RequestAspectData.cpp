// RequestAspectData.cpp - what the host keeps on one aspect: its data ("AD"), the
// target of a reference path ("RD") and an attribute value ("ATTR").
#include "Request.h"

#include <stdexcept>

namespace tarnway {

// "ASPID": "ASPPREFIX", "ASPRELREFDES", "ASPINSTDESC" of the aspect.
void GetAspectData(TwConnectionData& connection, const TwParamListData& request,
                   TwParamListData& result) {
    // A missing id is refused here, before the database is asked anything.
    const TwLong aspectId = RequiredLong(request, "ASPID");
    Statement query(connection.db,
                    "SELECT a.prefix, a.rel_ref_des, a.description FROM aspects a "
                    "JOIN objects o ON o.id = a.object_id WHERE a.id = ?1 AND o.project_id = ?2");
    // The aspects table has no project column, so the project is tested through the object the
    // aspect is on. An aspect of another project therefore yields no row and is refused in the
    // same words as an id that was never given out.
    query.Bind(1, aspectId).Bind(2, connection.projectId);
    // The id is the primary key, so there is at most one row and a single step reads the whole
    // answer.
    if (!query.Step()) {
        throw std::runtime_error("aspect instance " + std::to_string(aspectId) + " does not exist");
    }
    result.AddString("ASPPREFIX", query.Text(0));
    result.AddString("ASPRELREFDES", query.Text(1));
    result.AddString("ASPINSTDESC", query.Text(2));
}

// "REFERENCE" = path, "ASPID": "ASPINSTID" = the referenced aspect, "ATTNAME".
void GetReference(TwConnectionData& connection, const TwParamListData& request,
                  TwParamListData& result) {
    const std::string path = RequiredString(request, "REFERENCE");
    const TwLong aspectId = RequiredLong(request, "ASPID");
    Statement query(connection.db,
                    "SELECT r.referenced_aspect_id, r.attribute_name FROM aspect_references r "
                    "JOIN aspects a ON a.id = r.aspect_id JOIN objects o ON o.id = a.object_id "
                    "WHERE r.aspect_id = ?1 AND r.path = ?2 AND o.project_id = ?3");
    // The path is compared as plain text, character for character. The schema keeps the pair of
    // aspect and path unique, so no ordering or limit is needed to settle which reference is
    // meant.
    query.Bind(1, aspectId).Bind(2, path).Bind(3, connection.projectId);
    if (!query.Step()) {
        throw std::runtime_error("aspect instance " + std::to_string(aspectId) +
                                 " has no reference '" + path + "'");
    }
    // These two entries carry the names and types that GetAttribute reads, so the answer to "RD"
    // supplies what an "ATTR" request needs. Tell also picks up this number by its entry name.
    result.AddLong("ASPINSTID", query.Long(0));
    result.AddString("ATTNAME", query.Text(1));
}

// "ASPINSTID", "ATTNAME": "VALUE".
void GetAttribute(TwConnectionData& connection, const TwParamListData& request,
                  TwParamListData& result) {
    // The aspect comes under "ASPINSTID" here, while the other two handlers above read it from
    // "ASPID".
    const TwLong aspectId = RequiredLong(request, "ASPINSTID");
    const std::string name = RequiredString(request, "ATTNAME");
    Statement query(connection.db,
                    "SELECT t.value FROM attributes t JOIN aspects a ON a.id = t.aspect_id "
                    "JOIN objects o ON o.id = a.object_id "
                    "WHERE t.aspect_id = ?1 AND t.name = ?2 AND o.project_id = ?3");
    query.Bind(1, aspectId).Bind(2, name).Bind(3, connection.projectId);
    // A missing attribute is refused, but one stored as empty text still has a row and is answered
    // with an empty "VALUE".
    if (!query.Step()) {
        throw std::runtime_error("aspect instance " + std::to_string(aspectId) +
                                 " has no attribute '" + name + "'");
    }
    result.AddString("VALUE", query.Text(0));
}

} // namespace tarnway
