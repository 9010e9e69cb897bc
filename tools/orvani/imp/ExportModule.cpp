// ExportModule.cpp - the host's export module "Imp.dll", as far as an aspect system
// sees it: ExportCancelled, which an export polls after each line it writes.
//
// A person stands for the user who presses Cancel with ORVANI_CANCEL_AFTER: the
// number of polls answered "go on" before the export is told that it is cancelled.
// Without it the export is never cancelled.
#include <cstdlib>
#include <string>

namespace {
long g_polls = 0;
}

extern "C" __attribute__((visibility("default"))) int ExportCancelled() {
    const char* after = std::getenv("ORVANI_CANCEL_AFTER");
    if (after == nullptr || *after == '\0') {
        return 0;
    }
    return g_polls++ >= std::strtol(after, nullptr, 10) ? 1 : 0;
}
