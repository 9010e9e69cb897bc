// Connection.h - the inside of a Tarnway connection and the frame every request
// runs in.
//
// A connection holds its own handle on the host database, the project it was
// opened for, the aspect system that opened it and its pending error texts. A
// refused request leaves its reason among the pending texts and returns FALSE.
#pragma once

#include "Sqlite.h"
#include "tw.h"

#include <deque>
#include <functional>
#include <string>

struct TwConnectionData {
    tarnway::Database db;
    TwLong projectId = 0;
    std::string systemAbbrev;
    std::string systemName;
    std::deque<std::string> pending; // oldest first
};

namespace tarnway {

// The connection behind a handle; 0 when the handle is not a live connection.
TwConnectionData* LiveConnection(TwHandle handle);

// Runs one request on a connection: FALSE for a handle that is not live; any
// failure of `body` becomes a pending error text of the connection and FALSE.
TW_BOOL RunRequest(TwHandle handle, const std::function<void(TwConnectionData&)>& body);

} // namespace tarnway
