// RequestData.cpp - TwRequestData: routes a request to its handler.
//
// The answer is built apart and added to the caller's result list only when the
// request succeeded, so a refused request leaves the result list as it was.
#include "Request.h"
#include "tarnway/RequestWatch.h"

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace tarnway {
namespace {

struct GetData {
    const char* name;
    RequestHandler handler;
};

// A new "GET" answer needs its row here to be reachable. The names are distinct, so the order of
// the rows does not matter.
constexpr GetData kGetData[] = {
    {"BP", GetBasicProperties},    {"BP_DESC", GetPropertyKindId}, {"ASP_OF_EO", GetObjectByName},
    {"AD", GetAspectData},         {"RD", GetReference},           {"ATTR", GetAttribute},
    {"ASP_TYPE", GetAspectTypeId}, {"ALL_ASP", GetSiblingAspects}, {"FILTERTREE", GetFilterTree},
};

RequestHandler FindHandler(const char* requestName, const TwParamListData& request) {
    // This request is settled before "GETDATA" is read, so it is served without that entry.
    if (std::strcmp(requestName, "GETABSREFDES") == 0) {
        return GetAbsRefDes;
    }
    if (std::strcmp(requestName, "GET") != 0) {
        throw std::runtime_error(std::string("the host knows no request '") + requestName + "'");
    }
    const std::string data = RequiredString(request, "GETDATA");
    for (const auto& entry : kGetData) {
        if (data == entry.name) {
            return entry.handler;
        }
    }
    throw std::runtime_error("the host knows no data '" + data + "'");
}

// Atomic, because a watcher may be set while another thread serves a request.
std::atomic<RequestWatcher> g_watcher{nullptr};

// Tells the host's watcher which aspects a served request was about.
void Tell(const TwParamListData& request, const TwParamListData& answer) {
    // Loaded once, so the null test and the call below use the same pointer even if the watcher is
    // replaced in between.
    const RequestWatcher watcher = g_watcher.load();
    if (watcher == nullptr) {
        return;
    }
    std::vector<TwLong> aspectIds;
    // The request's own aspect comes first, then those of the answer, with repeats kept. An "RD"
    // request with "ASPID" 7 that resolves to aspect 12 reports 7, 12.
    if (const auto named = request.FindLong("ASPID")) {
        aspectIds.push_back(*named);
    }
    for (const TwParamEntry& entry : answer.entries) {
        if (entry.name == "ASPINSTID" && entry.type == TW_TYPE_LONG) {
            aspectIds.push_back(entry.number);
        }
    }
    // The text is a temporary that lives only until this call returns, so a watcher that keeps the
    // name must copy it. It is "" for a request without "GETDATA".
    watcher(request.FindString("GETDATA").value_or("").c_str(), aspectIds);
}

} // namespace

// There is one watcher at a time: a new one replaces the last, and null turns the reports off.
void WatchRequests(RequestWatcher watcher) {
    g_watcher.store(watcher);
}

} // namespace tarnway

TW_BOOL TwRequestData(TwHandle handle, const char* requestName, TwParamList request,
                      TwParamList result) {
    return tarnway::RunRequest(handle, [&](TwConnectionData& connection) {
        // This must come first, since the lines below dereference both lists and compare the name
        // as a C string.
        if (!requestName || !request || !result) {
            throw std::runtime_error("TwRequestData needs a request name, a request and a "
                                     "result list");
        }
        const auto handler = tarnway::FindHandler(requestName, *request);
        TwParamListData answer;
        handler(connection, *request, answer);
        // Appending keeps what the list already held, so a list passed to two requests holds both
        // answers in turn.
        result->entries.insert(result->entries.end(), answer.entries.begin(), answer.entries.end());
        // Told last, so a request whose handler threw is not reported.
        tarnway::Tell(*request, answer);
    });
}
