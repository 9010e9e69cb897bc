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

BOOL CVRNIMapping::VRNIDuplicate(const std::string&, const std::string&, const std::string&,
                                 const std::string&, const std::string&, LONG, const std::string&,
                                 const std::string&) {
    return NotAvailable("Duplicate");
}

BOOL CVRNIMapping::VRNIAttach(const std::string&, const std::string&, const std::string&, LONG) {
    return NotAvailable("Attach");
}

BOOL CVRNIMapping::VRNIConvert(const std::string&, const std::string&, const std::string&, LONG) {
    return NotAvailable("Convert");
}

BOOL CVRNIMapping::VRNIExtract(const std::string&, const std::string&, const std::string&, LONG) {
    return NotAvailable("Extract");
}

BOOL CVRNIMapping::VRNISplit(const std::string&, const std::string&, const std::string&, LONG) {
    return NotAvailable("Split");
}

BOOL CVRNIMapping::VRNIConcatenate(const std::string&, const std::string&, const std::string&,
                                   LONG) {
    return NotAvailable("Concatenate");
}

BOOL CVRNIMapping::VRNILockUnlock(const std::string&, const std::string&, const std::string&,
                                  LONG) {
    return NotAvailable("Lock/Unlock");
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

BOOL CVRNIMapping::VRNISetOptions(const std::string&, const std::string&) {
    return NotAvailable("Set Options");
}

BOOL CVRNIMapping::VRNIUpdateQdlData(const std::string&, const std::string&, const std::string&) {
    return NotAvailable("Update QDL Data");
}

BOOL CVRNIMapping::GetValueFromAbsRefDesign(int, LONG, const std::string&, std::string&) {
    return NotAvailable("Update Parameter");
}
