// Registrations.cpp - an aspect system registers its aspect types and their
// command/view pairs with the host. Registering the same again keeps the id.
#include "HostStore.h"
#include "Request.h"

#include <stdexcept>

// "ASPSYSLIB", "ASPTYPENAME", "ASPTYPEDESC", "ASPTYPEPRES", "ASPINSTDFLNAME"; the
// type belongs to the aspect system that opened the connection.
TW_BOOL TwRegisterAspectType(TwHandle handle, TwParamList request, TwLong* id) {
    using namespace tarnway;
    return RunRequest(handle, [&](TwConnectionData& connection) {
        if (!request || !id) {
            throw std::runtime_error("TwRegisterAspectType needs a request and a place for "
                                     "the id");
        }
        *id = store::RegisterAspectType(
            connection.db,
            {connection.systemAbbrev, RequiredString(*request, "ASPTYPENAME"),
             OptionalString(*request, "ASPTYPEDESC"), OptionalString(*request, "ASPTYPEPRES"),
             OptionalString(*request, "ASPSYSLIB"), OptionalString(*request, "ASPINSTDFLNAME")});
    });
}

// "ASPTYPEID", "CMDNAME", "CMDDESC", "VIEWDESC", "VIEWNAME"; only for a type of the
// aspect system that opened the connection.
TW_BOOL TwRegisterCommandView(TwHandle handle, TwParamList request, TwLong* id) {
    using namespace tarnway;
    return RunRequest(handle, [&](TwConnectionData& connection) {
        if (!request || !id) {
            throw std::runtime_error("TwRegisterCommandView needs a request and a place for "
                                     "the id");
        }
        const TwLong typeId = RequiredLong(*request, "ASPTYPEID");
        Statement owner(connection.db, "SELECT system_abbrev FROM aspect_types WHERE id = ?1");
        owner.Bind(1, typeId);
        if (!owner.Step() || owner.Text(0) != connection.systemAbbrev) {
            throw std::runtime_error("aspect type " + std::to_string(typeId) +
                                     " is not a type of aspect system '" + connection.systemAbbrev +
                                     "'");
        }
        *id = store::RegisterCommandView(
            connection.db,
            {typeId, RequiredString(*request, "CMDNAME"), OptionalString(*request, "CMDDESC"),
             OptionalString(*request, "VIEWDESC"), RequiredString(*request, "VIEWNAME")});
    });
}
