// ClassRegistration.cpp - the suite's registration file in the Windows build's tests.
//
// On Windows the registry is the registration: the ctest fixture com_servers registers
// the stand-ins for COM in the tests' wine prefix (cmake/WindowsTests.cmake), as `orvani
// setup` does, and the file classes.ini is read by no one. A fixture's write of it
// therefore registers nothing here and succeeds.
#include "platform/AutomationRegistration.h"

namespace platform {

bool WriteClassRegistration(const ClassRegistration&) {
    return true;
}

} // namespace platform
