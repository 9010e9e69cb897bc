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

BOOL CVRNIMapping::VRNIDelete(const std::string&, const std::string&, LONG, const std::string&,
                              LONG, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&, const std::string&) {
    return NotAvailable("Delete");
}

BOOL CVRNIMapping::WriteCircuitUsageList(const std::string&, const std::string&, LONG,
                                         const std::string&, LONG, const std::string&,
                                         const std::string&, const std::string&, const std::string&,
                                         const std::string&) {
    return NotAvailable("Circuit Usage List");
}

BOOL CVRNIMapping::VRNIUpdateParameter(int, const std::string&, const std::string&, LONG,
                                       const std::string&, LONG, const std::string&,
                                       const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&, const std::string&) {
    return NotAvailable("Update Parameter");
}

BOOL CVRNIMapping::VRNIGenerateDB(int, const std::string&, const std::string&, LONG,
                                  const std::string&, LONG, const std::string&, const std::string&,
                                  const std::string&, const std::string&, const std::string&,
                                  const std::string&, std::string*, const std::string&) {
    return NotAvailable("Generate DB");
}

BOOL CVRNIMapping::VRNILocateCircuit(int, const std::string&, const std::string&, LONG,
                                     const std::string&, LONG, const std::string&,
                                     const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string&, std::string*,
                                     const std::string&) {
    return NotAvailable("Locate Circuit");
}

BOOL CVRNIMapping::VRNIInitialize(int, const std::string&, const std::string&, LONG,
                                  const std::string&, LONG, const std::string&, const std::string&,
                                  const std::string&, const std::string&, const std::string&, int,
                                  const std::string&) {
    return NotAvailable("Initialize");
}

BOOL CVRNIMapping::GetValueFromAbsRefDesign(int, LONG, const std::string&, std::string&) {
    return NotAvailable("Update Parameter");
}
