// DragLoop.cpp - OLE's drag loop over one window of the process-wide desktop: the
// registered target's handlers are called in the order OLE calls them.
#include "platform/DragStep.h"
#include "platform/DropTarget.h"

namespace platform {

DragOutcome DragOverWindow(HWND window, COleDataObject& data, DWORD keyState, Point point,
                           DragEnd end) {
    DragOutcome outcome;
    COleDropTarget* target = WindowDropTarget(window);
    if (target == nullptr) {
        return outcome;
    }
    outcome.targetFound = true;
    outcome.enterEffect = GuardedDragStep(
        [&] { return target->OnDragEnter(window, &data, keyState, point); }, kDropEffectNone);
    outcome.overEffect = GuardedDragStep(
        [&] { return target->OnDragOver(window, &data, keyState, point); }, kDropEffectNone);
    if (end == DragEnd::drop && outcome.overEffect != kDropEffectNone) {
        outcome.dropped = true;
        outcome.dropResult = GuardedDragStep(
            [&] { return target->OnDrop(window, &data, outcome.overEffect, point); }, FALSE);
        return outcome;
    }
    GuardedDragStep(
        [&] {
            target->OnDragLeave(window);
            return 0;
        },
        0);
    return outcome;
}

} // namespace platform
