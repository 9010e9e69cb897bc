// QuendalClient.h - orvani's hands on the function-chart tool: it binds the chart
// file of an object through its moniker and calls the tool's methods by dispatch
// id, as a person works in a Quendal window.
#pragma once

#include "platform/Automation.h"

#include <cstdint>
#include <stdexcept>
#include <string>

// A tool method answered false: what the tool said about it.
class ToolRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class QuendalClient {
public:
    // Binds "<chart file>!ASIAPI" and takes the tool's project lock; ToolRefusal
    // when either fails.
    explicit QuendalClient(const std::string& chartFile);
    // Gives the lock back (ExitAutomation).
    ~QuendalClient();
    QuendalClient(const QuendalClient&) = delete;
    QuendalClient& operator=(const QuendalClient&) = delete;

    // Each throws ToolRefusal when the tool answers false.
    void BuildSymbolContext(const std::string& file, const std::string& kind, LONG& context);
    void SetOneSymbolValue(LONG instance, const std::string& name, const std::string& value);
    void CreateElement(LONG context, const std::string& kind, const std::string& name,
                       const std::string& item);
    LONG FindInstance(const std::string& name, std::int16_t program);
    void StoreTC(LONG instance);
    std::string QueryElementKind(const std::string& circuit);
    void SaveODB();

private:
    void Call(DISPID id, const char* method, std::vector<platform::Variant> args);
    std::string Text(DISPID id);

    platform::DispatchPtr m_tool;
};
