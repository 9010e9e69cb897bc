// RequestWatch.h - the host's view of the data requests it serves an aspect system
// (TwRequestData), so that it can show how far a long command has come: a command
// over many circuits asks for the targets ("FILTERTREE") and then for each one's data
// ("AD"), one after another.
#pragma once

#include "tw.h"

#include <vector>

namespace tarnway {

// Hears each data request that succeeded: its data name ("AD", "FILTERTREE", ...)
// and the aspect instances it named ("ASPID") or answered with ("ASPINSTID"), in
// order.
using RequestWatcher = void (*)(const char* data, const std::vector<TwLong>& aspectIds);

// The watcher of the process from now on; nullptr for none.
void WatchRequests(RequestWatcher watcher);

} // namespace tarnway
