// VarnelComModule.cpp - the Varnel server module's class on Windows: the project
// administration "VRN32.ProjectAdmin.<version>" of this build's version, which the
// library asks for.
#include "../../win32/ComModule.h"

#include "EovrnVersion.h"

#include <string>

EOVRN_SERVER_FACTORY platform::Dispatch* VarnelCreateProjectAdmin(const char* progId);

namespace standins {

const platform::win32::ServerModule& ServedModule() {
    // {0DC1C21A-F5AF-4197-9861-4BE17F065500}
    static const CLSID kBase = {
        0x0dc1c21a, 0xf5af, 0x4197, {0x98, 0x61, 0x4b, 0xe1, 0x7f, 0x06, 0x55, 0x00}};
    static const platform::win32::ServerModule module{
        {{ClassIdAt(kBase, 1), std::string("VRN32.ProjectAdmin.") + eovrn::kVersionText,
          "Varnel project administration (stand-in)"}},
        [](const std::string& progId) { return VarnelCreateProjectAdmin(progId.c_str()); },
        "",
        {}};
    return module;
}

} // namespace standins
