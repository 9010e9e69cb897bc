// EventLog.cpp - event sources writing to syslog, or to a JSON-lines file for tests.
#include "platform/EventLog.h"

#include "platform/Codepage.h"
#include "platform/Environment.h"
#include "platform/Transcript.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <syslog.h>

namespace {

// Turns each reported event into a one-line JSON record, which is appended to the file named by
// EOVRN_EVENT_LOG or, when that is unset or empty, sent to syslog. A handle is a heap-allocated
// EventSource: registering creates it, reporting reads its name, and deregistering deletes it,
// after which the handle must not be used.
struct EventSource {
    std::string name;
};

std::string HexOf(const void* data, DWORD size) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Null data gives an empty string whatever size is passed.
    for (DWORD i = 0; data && i < size; ++i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0xF];
    }
    return hex;
}

} // namespace

HANDLE RegisterEventSourceA(const char* /*server*/, const char* sourceName) {
    if (!sourceName || !*sourceName) {
        return nullptr;
    }
    return new EventSource{sourceName};
}

BOOL DeregisterEventSource(HANDLE source) {
    delete static_cast<EventSource*>(source);
    return source ? TRUE : FALSE;
}

BOOL ReportEventA(HANDLE source, WORD type, WORD category, DWORD eventId, void* /*userSid*/,
                  WORD numStrings, DWORD dataSize, const char** strings, const void* rawData) {
    const auto* eventSource = static_cast<const EventSource*>(source);
    if (!eventSource) {
        return FALSE;
    }
    nlohmann::json record = {{"source", eventSource->name},
                             {"type", type},
                             {"category", category},
                             {"event", eventId},
                             {"strings", nlohmann::json::array()},
                             {"data", HexOf(rawData, dataSize)}};
    for (WORD i = 0; i < numStrings; ++i) {
        // JSON text is UTF-8, hence the conversion; a null entry becomes an empty string, so the
        // later ones keep their positions.
        record["strings"].push_back(platform::Cp1252ToUtf8(strings[i] ? strings[i] : ""));
    }
    // Indent -1 keeps the record on one line, and the replace handler substitutes invalid UTF-8,
    // possible in the unconverted source name, where the default would throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (const auto file = platform::Environment("EOVRN_EVENT_LOG"); file && !file->empty()) {
        std::ofstream out(*file, std::ios::app | std::ios::binary);
        out << line << "\n";
        return out ? TRUE : FALSE;
    }
    openlog(eventSource->name.c_str(), LOG_PID, LOG_USER);
    // The fixed "%s" format keeps percent signs in the record from being read as conversions.
    syslog(type == EVENTLOG_ERROR_TYPE ? LOG_ERR : LOG_INFO, "%s", line.c_str());
    closelog();
    return TRUE;
}
