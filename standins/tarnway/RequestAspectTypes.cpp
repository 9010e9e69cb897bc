// RequestAspectTypes.cpp - aspect types by presentation ("ASP_TYPE") and the
// aspects that share an object with a given one ("ALL_ASP").
#include "Request.h"

#include <stdexcept>

namespace tarnway {

// "ASP_SYSTEM_ABBREV", "PRES_STRING": "SELECT ID" = the type of that system whose
// presentation string it is. Without a presentation string there is no answer.
void GetAspectTypeId(TwConnectionData& connection, const TwParamListData& request,
                     TwParamListData& result) {
    const std::string system = RequiredString(request, "ASP_SYSTEM_ABBREV");
    const std::string presentation = RequiredString(request, "PRES_STRING");
    Statement query(connection.db, "SELECT id FROM aspect_types WHERE system_abbrev = ?1 AND "
                                   "presentation = ?2 ORDER BY id LIMIT 1");
    query.Bind(1, system).Bind(2, presentation);
    if (!query.Step()) {
        throw std::runtime_error("aspect system '" + system + "' has no aspect type '" +
                                 presentation + "'");
    }
    result.AddLong("SELECT ID", query.Long(0));
}

// "SIBLASPINSTID", "SIBLASPTYPEID" (0: every type): one five-entry record per aspect
// on the same object as the sibling (the sibling included), in the order they
// were made: "ASPTYPEID", "ASP_TYPE_EXT" (always 0: the host has no type
// extensions), "SELECT ID" (the aspect), "EOID" (the object), "SRC_ASP_TYPE" (the
// sibling's type).
void GetSiblingAspects(TwConnectionData& connection, const TwParamListData& request,
                       TwParamListData& result) {
    const TwLong siblingId = RequiredLong(request, "SIBLASPINSTID");
    const TwLong typeId = RequiredLong(request, "SIBLASPTYPEID");
    Statement sibling(connection.db, "SELECT a.object_id, a.type_id FROM aspects a JOIN "
                                     "objects o ON o.id = a.object_id WHERE a.id = ?1 AND "
                                     "o.project_id = ?2");
    sibling.Bind(1, siblingId).Bind(2, connection.projectId);
    if (!sibling.Step()) {
        throw std::runtime_error("aspect instance " + std::to_string(siblingId) +
                                 " does not exist");
    }
    const TwLong objectId = sibling.Long(0);
    const TwLong siblingType = sibling.Long(1);
    Statement query(connection.db, "SELECT id, type_id FROM aspects WHERE object_id = ?1 AND "
                                   "(?2 = 0 OR type_id = ?2) ORDER BY id");
    query.Bind(1, objectId).Bind(2, typeId);
    while (query.Step()) {
        result.AddLong("ASPTYPEID", query.Long(1));
        result.AddLong("ASP_TYPE_EXT", 0);
        result.AddLong("SELECT ID", query.Long(0));
        result.AddLong("EOID", objectId);
        result.AddLong("SRC_ASP_TYPE", siblingType);
    }
}

} // namespace tarnway
