// VarnelFailure.h - the result codes of the administration server.
//
// LastError is 0 after a method that was done, -1 when the user refused it, and
// below -1 when it failed; a failing operation throws VarnelFailure with its code.
#pragma once

#include "platform/WinTypes.h"

#include <stdexcept>
#include <string>

namespace varnel {

enum VarnelCode : LONG {
    done = 0,
    refusedByUser = -1,
    badName = -2,         // a name that is empty or would leave the project tree
    noProject = -3,       // the project does not exist
    objectExists = -4,    // the object to make is there already
    objectNotFound = -5,  // the object to use is not there
    fileFailure = -6,     // a file or folder could not be read or written
    failedOnRequest = -7, // failed because EOVRN_VARNEL_FAIL asked for it
    badArgument = -8,     // a type number or list kind the method does not know
};

class VarnelFailure : public std::runtime_error {
public:
    VarnelFailure(VarnelCode code, const std::string& reason)
        : std::runtime_error(reason), m_code(code) {}
    VarnelCode Code() const noexcept { return m_code; }

private:
    VarnelCode m_code;
};

} // namespace varnel
