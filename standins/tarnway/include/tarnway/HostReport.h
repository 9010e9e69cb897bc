// HostReport.h - the host's error reports, as the host side sees them.
//
// The host opens a report before it calls an aspect system and hands the
// aspect system the report's handle (a TwHostErrorHandle). TwErrorTextSet adds a
// text to the report as given; TwErrorSet adds "<system> <number>: <text>", for
// example "EOVRN 1: Fatal error!". Texts sent to a handle that is not open are
// dropped: the aspect system cannot be told, the calls return nothing.
#pragma once

#include "tw.h"

#include <string>
#include <vector>

namespace tarnway {

// A new report; its handle is never 0 and is not reused while the process lives.
TwHostErrorHandle OpenReport();
// The report's texts in the order they came; the report is left empty.
std::vector<std::string> TakeReport(TwHostErrorHandle report);
void CloseReport(TwHostErrorHandle report);

} // namespace tarnway
