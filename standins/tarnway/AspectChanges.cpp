// AspectChanges.cpp - the aspect changes an aspect system makes on the host:
// create an aspect on an object, unregister (delete) it, update its status.
#include "HostStore.h"
#include "Request.h"

#include <stdexcept>

// "ASPTYPEID", optional "ASPINSTDESC", "ASPPREFIX", "ASPRELREFDES"; the object's id
// comes through `objectId`.
TW_BOOL TwCreateAspect(TwHandle handle, TwParamList request, TwLong* objectId,
                       TwLong* aspectInstanceId) {
    using namespace tarnway;
    return RunRequest(handle, [&](TwConnectionData& connection) {
        if (!request || !objectId || !aspectInstanceId) {
            throw std::runtime_error("TwCreateAspect needs a request, an object and a place "
                                     "for the new id");
        }
        *aspectInstanceId = store::InsertAspect(
            connection.db, connection.projectId, RequiredLong(*request, "ASPTYPEID"), *objectId,
            OptionalString(*request, "ASPPREFIX"), OptionalString(*request, "ASPRELREFDES"),
            OptionalString(*request, "ASPINSTDESC"));
    });
}

// "ASPINSTID": the aspect goes with its designations, references and attributes.
TW_BOOL TwUnregisterAspect(TwHandle handle, TwParamList request) {
    using namespace tarnway;
    return RunRequest(handle, [&](TwConnectionData& connection) {
        if (!request) {
            throw std::runtime_error("TwUnregisterAspect needs a request");
        }
        store::DeleteAspect(connection.db, connection.projectId,
                            RequiredLong(*request, "ASPINSTID"));
    });
}

// "ASPINSTID", "ASPSTATUS".
TW_BOOL TwUpdateAspect(TwHandle handle, TwParamList request) {
    using namespace tarnway;
    return RunRequest(handle, [&](TwConnectionData& connection) {
        if (!request) {
            throw std::runtime_error("TwUpdateAspect needs a request");
        }
        store::SetAspectStatus(connection.db, connection.projectId,
                               RequiredLong(*request, "ASPINSTID"),
                               RequiredString(*request, "ASPSTATUS"));
    });
}
