// RequestBasicProperties.cpp - the basic properties of engineering objects: the
// properties of the object an aspect is on ("BP"), the id of a property kind
// ("BP_DESC") and an object found by a property's name ("ASP_OF_EO").
#include "Request.h"

#include <stdexcept>

namespace tarnway {

// "ASP_OF_EO" = aspect instance id: every basic property of the aspect's object,
// one record each, in the order they were made.
void GetBasicProperties(TwConnectionData& connection, const TwParamListData& request,
                        TwParamListData& result) {
    const TwLong aspectId = RequiredLong(request, "ASP_OF_EO");
    Statement object(connection.db, "SELECT a.object_id FROM aspects a JOIN objects o ON "
                                    "o.id = a.object_id WHERE a.id = ?1 AND o.project_id = ?2");
    object.Bind(1, aspectId).Bind(2, connection.projectId);
    if (!object.Step()) {
        throw std::runtime_error("aspect instance " + std::to_string(aspectId) + " does not exist");
    }
    Statement query(connection.db,
                    "SELECT b.id, k.description, b.name, b.name_code, b.prefix, b.rel_ref_des, "
                    "b.description FROM basic_properties b JOIN property_kinds k ON "
                    "k.id = b.kind_id WHERE b.object_id = ?1 ORDER BY b.id");
    query.Bind(1, object.Long(0));
    std::vector<TwParamListData> records;
    while (query.Step()) {
        auto& record = records.emplace_back();
        record.AddLong("ASPINSTID", query.Long(0));
        record.AddString("BPASPDESC", query.Text(1));
        record.AddString("BPASPNAME", query.Text(2));
        record.AddString("BPASPNAMECODE", query.Text(3));
        record.AddString("ASPPREFIX", query.Text(4));
        record.AddString("ASPRELREFDES", query.Text(5));
        record.AddString("ASPINSTDESC", query.Text(6));
    }
    AddRecordList(result, records);
}

// "BASIC_PROPERTY_DESCR" = kind ("Customer ID"): "SELECT ID" = the kind's id.
void GetPropertyKindId(TwConnectionData& connection, const TwParamListData& request,
                       TwParamListData& result) {
    const std::string kind = RequiredString(request, "BASIC_PROPERTY_DESCR");
    Statement query(connection.db, "SELECT id FROM property_kinds WHERE description = ?1");
    query.Bind(1, kind);
    if (!query.Step()) {
        throw std::runtime_error("the host knows no basic property '" + kind + "'");
    }
    result.AddLong("SELECT ID", query.Long(0));
}

// "NAME", "BASIC_PROPERTY_DESCR_ID": "EOID" = the first object of the project that
// has a basic property of that kind with that name.
void GetObjectByName(TwConnectionData& connection, const TwParamListData& request,
                     TwParamListData& result) {
    const std::string name = RequiredString(request, "NAME");
    const TwLong kind = RequiredLong(request, "BASIC_PROPERTY_DESCR_ID");
    Statement query(connection.db,
                    "SELECT o.id FROM objects o JOIN basic_properties b ON b.object_id = o.id "
                    "WHERE o.project_id = ?1 AND b.kind_id = ?2 AND b.name = ?3 "
                    "ORDER BY o.id LIMIT 1");
    query.Bind(1, connection.projectId).Bind(2, kind).Bind(3, name);
    if (!query.Step()) {
        throw std::runtime_error("the project has no engineering object named '" + name + "'");
    }
    result.AddLong("EOID", query.Long(0));
}

} // namespace tarnway
