// RequestData.cpp - TwRequestData: routes a request to its handler.
//
// The answer is built apart and added to the caller's result list only when the
// request succeeded, so a refused request leaves the result list as it was.
#include "Request.h"

#include <cstring>
#include <stdexcept>

namespace tarnway {
namespace {

struct GetData {
    const char* name;
    RequestHandler handler;
};

constexpr GetData kGetData[] = {
    {"BP", GetBasicProperties},    {"BP_DESC", GetPropertyKindId}, {"ASP_OF_EO", GetObjectByName},
    {"AD", GetAspectData},         {"RD", GetReference},           {"ATTR", GetAttribute},
    {"ASP_TYPE", GetAspectTypeId}, {"ALL_ASP", GetSiblingAspects}, {"FILTERTREE", GetFilterTree},
};

RequestHandler FindHandler(const char* requestName, const TwParamListData& request) {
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

} // namespace
} // namespace tarnway

TW_BOOL TwRequestData(TwHandle handle, const char* requestName, TwParamList request,
                      TwParamList result) {
    return tarnway::RunRequest(handle, [&](TwConnectionData& connection) {
        if (!requestName || !request || !result) {
            throw std::runtime_error("TwRequestData needs a request name, a request and a "
                                     "result list");
        }
        const auto handler = tarnway::FindHandler(requestName, *request);
        TwParamListData answer;
        handler(connection, *request, answer);
        result->entries.insert(result->entries.end(), answer.entries.begin(), answer.entries.end());
    });
}
