// Transcript.h - the record of every box and help request shown (internal).
#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// Appends one JSON line to the file EOVRN_UI_TRANSCRIPT names; nothing when unset.
void AppendTranscript(const nlohmann::json& line);

} // namespace platform
