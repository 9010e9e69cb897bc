// ExportModule.cpp - the host's export module "Imp.dll", as far as an aspect system
// sees it: ExportCancelled, which an export polls after each line it writes.
//
// A person stands for the user who presses Cancel with ORVANI_CANCEL_AFTER: the
// number of polls answered "go on" before the export is told that it is cancelled.
// Without it the export is never cancelled.
//
// The host shows how far the export has come: it hands the module a function with
// ImpWatchExport, which hears the number of each poll (1 after the header line, 2
// after the first object's line, ...) until it is taken back with a null function.
#include <cstdlib>
#include <string>

namespace {
long g_polls = 0;
void (*g_watcher)(long) = nullptr;
} // namespace

extern "C" __attribute__((visibility("default"))) void ImpWatchExport(void (*watcher)(long)) {
    g_watcher = watcher;
}

extern "C" __attribute__((visibility("default"))) int ExportCancelled() {
    const long poll = g_polls++;
    if (g_watcher != nullptr) {
        g_watcher(poll + 1);
    }
    const char* after = std::getenv("ORVANI_CANCEL_AFTER");
    if (after == nullptr || *after == '\0') {
        return 0;
    }
    return poll >= std::strtol(after, nullptr, 10) ? 1 : 0;
}
