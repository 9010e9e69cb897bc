// ProjectAdminServer.h - the Varnel project administration server: every member of
// its table, by dispatch id, over the project tree on disk.
//
// LastObjectName is the object the last create or import made, LastCopyName the
// object the last CopyObject made (both empty after a call that made nothing),
// LastError the result code of the last method (VarnelFailure.h).
#pragma once

#include "platform/AutomationServer.h"

#include <functional>
#include <string>

namespace varnel {

class ProjectAdminServer : public platform::TableDispatch {
public:
    ProjectAdminServer();

private:
    using Body = std::function<void(std::vector<platform::Variant>& args)>;
    // A method: honours a refusal or failure on request, runs the body, and keeps
    // the result code. `made`, when given, is emptied before the method runs.
    platform::DispatchMember Method(DISPID id, const char* name,
                                    std::vector<platform::VarType> params, Body body,
                                    std::string* made = nullptr);
    std::vector<platform::DispatchMember> Table();

    std::string m_strLastObjectName;
    std::string m_strLastCopyName;
    LONG m_lLastError = 0;
};

} // namespace varnel
