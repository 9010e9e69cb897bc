// Request.cpp - required entries and result shapes shared by the request handlers.
#include "Request.h"

#include <stdexcept>

namespace tarnway {

std::string RequiredString(const TwParamListData& request, const char* name) {
    // The test is on the optional, not on the text, so an entry that is present but holds ""
    // passes and is returned.
    auto value = request.FindString(name);
    if (!value) {
        throw std::runtime_error(std::string("the request has no text entry \"") + name + "\"");
    }
    return std::move(*value);
}

TwLong RequiredLong(const TwParamListData& request, const char* name) {
    const auto value = request.FindLong(name);
    if (!value) {
        throw std::runtime_error(std::string("the request has no number entry \"") + name + "\"");
    }
    return *value;
}

std::string OptionalString(const TwParamListData& request, const char* name) {
    // Nothing is refused here: an entry of that name that holds a number gives "" just as a
    // missing one does.
    return request.FindString(name).value_or("");
}

std::string RequiredRule(const TwParamListData& request) {
    std::string rule = RequiredString(request, "RULE");
    // The match is exact, including case. The same two spellings are the ones the designations
    // table admits for a rule, so the returned text can be bound to a query as it is.
    if (rule != "DOT_SEP" && rule != "NO_SEP") {
        throw std::runtime_error("'" + rule + "' is not a designation rule (DOT_SEP, NO_SEP)");
    }
    return rule;
}

void AddRecordList(TwParamListData& result, const std::vector<TwParamListData>& records) {
    if (records.empty()) {
        return;
    }
    result.AddString("LIST", "{");
    for (const auto& record : records) {
        // Each record is copied in whole and then closed, and no further entry marks the end of
        // the list. Two records of two entries each give 1 + 2 * (2 + 1) = 7 entries.
        result.entries.insert(result.entries.end(), record.entries.begin(), record.entries.end());
        result.AddString("LIST", "}");
    }
}

} // namespace tarnway
