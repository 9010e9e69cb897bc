// VarnelModule.cpp - what the server module exports: the factory of its class
// "VRN32.ProjectAdmin.<version>", named in the suite's registration file.
#include "ProjectAdminServer.h"

#include "platform/AutomationRegistration.h"

EOVRN_SERVER_FACTORY platform::Dispatch*
VarnelCreateProjectAdmin(const char* /*progId*/) {
    return new varnel::ProjectAdminServer();
}
