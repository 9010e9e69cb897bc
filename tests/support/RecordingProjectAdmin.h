// RecordingProjectAdmin.h - a Varnel project administration server for tests: it
// records each method called with its arguments as text (out strings as they came)
// and answers TRUE unless told otherwise.
#pragma once

#include "platform/Automation.h"

#include <map>
#include <string>
#include <vector>

class RecordingProjectAdmin : public platform::Dispatch {
public:
    struct Call {
        DISPID id;
        std::vector<std::string> arguments; // strings as they are, longs in decimal
    };

    HRESULT Invoke(DISPID id, WORD, std::vector<platform::Variant>& args,
                   platform::Variant* result) override {
        Call call{id, {}};
        for (platform::Variant& arg : args) {
            call.arguments.push_back(arg.Type() == platform::VarType::string ? arg.AsString()
                                     : arg.Type() == platform::VarType::refString
                                         ? arg.RefString()
                                         : std::to_string(arg.AsLong()));
        }
        calls.push_back(std::move(call));
        const auto answer = answers.find(id);
        *result = platform::Variant::Bool(answer == answers.end() || answer->second);
        return S_OK;
    }

    std::vector<Call> calls;
    std::map<DISPID, bool> answers;
};
