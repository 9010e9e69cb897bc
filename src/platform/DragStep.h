// DragStep.h - one step of a drag delivered to a drop target: a target that throws
// the framework's user exception (it told the user already) ends the step with the
// answer that takes nothing, as OLE's own loop treats a failing target.
#pragma once

#include "platform/Exceptions.h"

namespace platform {

template <typename Step, typename Result> Result GuardedDragStep(Step step, Result refused) {
    try {
        return step();
    } catch (const CUserException&) {
        return refused;
    }
}

} // namespace platform
