// QdlServer.h - the function-chart tool's automation object QdlAutomation: every
// member of its table, by dispatch id, over one connection's chart.
//
// Every method answers a Boolean and leaves ErrorCode, ErrorReason and ListFile
// describing itself: 0, empty and empty when it was done. A method named in
// EOVRN_QUENDAL_FAIL fails on request (QuendalRequests.h).
#pragma once

#include "ChartSession.h"
#include "QuendalFailure.h"

#include "platform/AutomationServer.h"

#include <functional>
#include <string>

namespace quendal {

class QdlServer : public platform::TableDispatch {
public:
    // A tool for the connection; `startCode` and `startReason` are what it reports
    // on start (0 and empty when it started well). A tool that started well and
    // `showsWindow` opens its desktop window.
    QdlServer(Connection connection, QuendalCode startCode, std::string startReason,
              bool showsWindow);

private:
    using Body = std::function<void(std::vector<platform::Variant>& args)>;
    platform::DispatchMember Method(DISPID id, const char* name,
                                    std::vector<platform::VarType> params, Body body);
    std::vector<platform::DispatchMember> Table();

    void Fail(QuendalCode code, const std::string& reason, const std::string& listFile);
    void FailOnRequest(const char* method);
    // The list file of a chart that is not in the form, naming what is wrong.
    std::string ListFormatProblem(const std::string& reason);

    ChartSession m_session;
    LONG m_lErrorCode = 0;
    std::string m_strErrorReason;
    std::string m_strListFile;
};

} // namespace quendal
