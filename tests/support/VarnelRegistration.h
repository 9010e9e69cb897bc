// VarnelRegistration.h - the Varnel stand-in registered as the project administration
// server "VRN32.ProjectAdmin.*", as an installation registers the server it stands in for.
#pragma once

#include "platform/AutomationRegistration.h"

#include <cstdlib>
#include <string>

// The build's folder, where the stand-ins are: CTest names it in EOVRN_BIN_DIR; "."
// when a test runs by hand.
inline std::string BuildFolder() {
    const char* bin = std::getenv("EOVRN_BIN_DIR");
    return bin ? bin : ".";
}

// Registers the stand-in of `library`, the build's own by default (a library that is
// not there makes a server that cannot be started).
inline bool RegisterVarnel(const std::string& library = BuildFolder() + "/libvrnadmin.so") {
    return platform::WriteClassRegistration(
        {"VRN32.ProjectAdmin.*", library, "VarnelCreateProjectAdmin", "", ""});
}
