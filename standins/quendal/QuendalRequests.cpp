// QuendalRequests.cpp - failures and refusals on request.
#include "QuendalRequests.h"

#include "chart/ChartDocument.h"

#include "platform/Environment.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace quendal {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

// A code as written, when it is a whole number that fits; else the default.
LONG CodeOf(const std::string& text, LONG fallback) {
    const std::string code = Trimmed(text);
    if (code.empty() || code.size() > 9 ||
        !std::all_of(code.begin() + (code[0] == '-' ? 1 : 0), code.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
        code == "-") {
        return fallback;
    }
    return static_cast<LONG>(std::stol(code));
}

// A tool that reports a code on start gives no reason unless one is asked for, so
// that the aspect system's own texts for codes 7 and 8 can be seen.
std::string DefaultReason(const std::string& method) {
    return method == "Start" ? std::string() : method + " failed, as EOVRN_QUENDAL_FAIL asks.";
}

} // namespace

std::optional<RequestedFailure> FailureRequestedFor(const std::string& method) {
    for (const std::string& entry :
         Split(platform::Environment("EOVRN_QUENDAL_FAIL").value_or(""), ',')) {
        const std::vector<std::string> fields = Split(entry, ':');
        if (fields.empty() || !SameText(Trimmed(fields[0]), method)) {
            continue;
        }
        const LONG fallback = method == "Start" ? wrongVersion : failedOnRequest;
        RequestedFailure failure{
            static_cast<QuendalCode>(fields.size() > 1 ? CodeOf(fields[1], fallback) : fallback),
            fields.size() > 2 ? fields[2] : DefaultReason(method),
            fields.size() > 3 ? Trimmed(fields[3]) : std::string()};
        return failure;
    }
    return std::nullopt;
}

bool KillRequestedAfter(const std::string& method) {
    for (const std::string& entry :
         Split(platform::Environment("EOVRN_QUENDAL_KILL").value_or(""), ',')) {
        if (SameText(Trimmed(entry), method)) {
            return true;
        }
    }
    return false;
}

std::string UserHoldingLockOnRequest() {
    return Trimmed(platform::Environment("EOVRN_QUENDAL_LOCKED").value_or(""));
}

} // namespace quendal
