// QuendalRequests.h - failures and refusals on request, so that every failure path
// of the aspect system can be run end to end.
//
//   EOVRN_QUENDAL_FAIL   comma-separated entries "Method[:code[:reason[:listfile]]]"
//                        (method names without regard to case). The method does
//                        nothing and answers false with ErrorCode = code (default
//                        19), ErrorReason = reason (default: a sentence naming the
//                        variable) and, when a list file is named, a list file of
//                        that name written inside the project folder (a name that
//                        would leave the project is refused: no file, and the
//                        reason says so). Two names are not methods: "Create" (the
//                        tool cannot be started or bound at all) and "Start" (it
//                        starts but reports code, default 7, and reason at once).
//   EOVRN_QUENDAL_LOCKED names a user who holds the tool's project lock:
//                        AcquireLock answers false with ErrorCode 8.
//   EOVRN_QUENDAL_KILL   comma-separated method names: once such a method has done
//                        its work, the process ends at once, as a client killed at
//                        that moment would (no destructor runs; the system drops
//                        its locks).
//
// Read at every call, so that a script can change them between calls.
#pragma once

#include "QuendalFailure.h"

#include <optional>
#include <string>

namespace quendal {

struct RequestedFailure {
    QuendalCode code;
    std::string reason;
    std::string listFile; // relative to the project folder; empty for none
};

std::optional<RequestedFailure> FailureRequestedFor(const std::string& method);
// The user EOVRN_QUENDAL_LOCKED names; empty when none.
std::string UserHoldingLockOnRequest();
// Whether EOVRN_QUENDAL_KILL names the method.
bool KillRequestedAfter(const std::string& method);

} // namespace quendal
