// CommandNotDone.h - the messages after which a command that answers TRUE, as its
// host expects of it, did not do its work: the function-chart tool or the map was
// kept by another client, or aspects of a selection were not processed for that.
// They are warnings, numbered in their titles, so that a host (the simulator orvani)
// that must tell a command that did nothing from one that did can read it from the
// boxes the command showed.
#pragma once

#include "common/ResourceIds.h"

#include <algorithm>
#include <iterator>

inline constexpr UINT kCommandNotDoneMessages[] = {
    IDM_QDL_LOCKED,  IDM_QDL_LOCK_ESCAPE,    IDM_CHART_LOCK_ESCAPE,
    IDM_LOCK_ESCAPE, IDM_LOCATE_LOCK_ESCAPE, IDM_SELECTION_NOT_ALL_DONE,
};

inline bool IsCommandNotDoneMessage(UINT id) {
    return std::find(std::begin(kCommandNotDoneMessages), std::end(kCommandNotDoneMessages), id) !=
           std::end(kCommandNotDoneMessages);
}
