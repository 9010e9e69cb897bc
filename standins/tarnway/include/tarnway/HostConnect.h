// HostConnect.h - why the host refused a connection.
//
// A refused TwConnect returns FALSE and gives no connection to hold its reason;
// the host keeps the reason of the last refusal for whoever runs it.
#pragma once

#include <string>

namespace tarnway {

// The reason of the last refused TwConnect in this process ("" after a successful
// one). It never contains the password.
std::string LastConnectError();

} // namespace tarnway
