// PendingWorkers.cpp - the command workers this version of the aspect system does
// not carry yet. Each refuses plainly, so that the host is told and nothing is
// changed; a subsystem that brings its worker takes its entry out of here.
#include "mapping/VRNIMapping.h"

#include "common/Message.h"
#include "common/ResourceIds.h"

namespace {

BOOL NotAvailable(const char* command) {
    GErrorMessage(IDM_COMMAND_NOT_AVAILABLE, MB_OK, command);
    return FALSE;
}

} // namespace

BOOL CVRNIMapping::VRNILocateCircuit(int, const std::string&, const std::string&, LONG,
                                     const std::string&, LONG, const std::string&,
                                     const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string&, std::string*,
                                     const std::string&) {
    return NotAvailable("Locate Circuit");
}
