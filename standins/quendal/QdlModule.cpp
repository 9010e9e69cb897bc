// QdlModule.cpp - what the tool's server module exports, named in the suite's
// registration file: the factory of its class "QDL32.ODB.<version>" and the
// binder of its chart files' monikers.
#include "QdlServer.h"
#include "QuendalRequests.h"
#include "ToolStart.h"

#include "platform/AutomationRegistration.h"

EOVRN_SERVER_FACTORY platform::Dispatch*
QuendalCreateTool(const char* progId) {
    if (quendal::FailureRequestedFor("Create")) {
        return nullptr;
    }
    quendal::ToolStart start = quendal::StartByProgId(progId);
    if (!start.connection) {
        // Without an object the tool still starts, and says why it has nothing to show.
        start.connection = quendal::Connection{};
    }
    if (const auto requested = quendal::FailureRequestedFor("Start")) {
        start.code = requested->code;
        start.reason = requested->reason;
    }
    return new quendal::QdlServer(std::move(*start.connection), start.code, start.reason, true);
}

EOVRN_SERVER_FACTORY platform::Dispatch*
QuendalBindFile(const char* path, const char* item) {
    if (quendal::FailureRequestedFor("Create")) {
        return nullptr;
    }
    std::optional<quendal::Connection> connection = quendal::BindChartFile(path, item);
    if (!connection) {
        return nullptr;
    }
    const auto requested = quendal::FailureRequestedFor("Start");
    return new quendal::QdlServer(std::move(*connection),
                                  requested ? requested->code : quendal::done,
                                  requested ? requested->reason : std::string(), false);
}
