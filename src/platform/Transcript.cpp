// Transcript.cpp - appends JSON lines to the transcript file.
#include "platform/Transcript.h"

#include "platform/Environment.h"

#include <fstream>
#include <iostream>

namespace platform {

void AppendTranscript(const nlohmann::json& line) {
    const auto file = Environment("EOVRN_UI_TRANSCRIPT");
    if (!file || file->empty()) {
        return;
    }
    std::ofstream out(*file, std::ios::app | std::ios::binary);
    // Indent -1 keeps the record on one line; invalid UTF-8 becomes U+FFFD where the default
    // handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    // A failed open is caught here too, and the caller is not told.
    if (!out) {
        std::cerr << "cannot append to the transcript " << *file << "\n";
    }
}

} // namespace platform
