// QuendalTool.h - a test's hands on a Quendal tool object: calls by dispatch id
// through the platform's Dispatch interface, with the result properties at hand.
#pragma once

#include "platform/Automation.h"

#include <cstdint>
#include <string>
#include <vector>

// Drives an automation object by numeric dispatch id and turns its answers into plain C++ values.
// The constructor, Bind or Create supplies the object, and one of them must have done so before
// any call, since the invoking methods use m_tool without testing it. Named methods pack their
// arguments in the tool's order and go through Call, while results the tool keeps as properties
// are read afterwards through Property.
class QuendalTool {
public:
    QuendalTool() = default;
    explicit QuendalTool(platform::DispatchPtr tool) : m_tool(std::move(tool)) {}

    // Binds "<chart file>!ASIAPI"; false when the moniker cannot be bound.
    bool Bind(const std::string& chartFile) {
        // A success code alone is not enough: the pointer must also be set, so that true means
        // calls can be made.
        return SUCCEEDED(platform::CoGetObject(chartFile + "!ASIAPI", &m_tool)) && m_tool;
    }
    bool Create(const std::string& progId) {
        return SUCCEEDED(platform::CreateObject(progId, &m_tool)) && m_tool;
    }
    // Drops only this reference; Bind or Create must succeed again before the next call.
    void Release() { m_tool.reset(); }

    // A method's Boolean answer; false also when the call itself does not go through.
    bool Call(DISPID id, std::vector<platform::Variant> args = {}) {
        platform::Variant answer;
        // Three things must hold: the call succeeded, the answer is a Boolean, and it is true. An
        // answer of another type counts as false.
        return SUCCEEDED(m_tool->Invoke(id, DISPATCH_METHOD, args, &answer)) &&
               answer.Type() == platform::VarType::boolean && answer.AsBool();
    }
    std::string Text(DISPID id) {
        platform::Variant value = Property(id);
        // The placeholder keeps a value of another type apart from a text that is empty.
        return value.Type() == platform::VarType::string ? value.AsString() : "<not a text>";
    }
    LONG Code() {
        platform::Variant value = Property(8);
        // -9999 stands for a property that did not come back as a 32-bit integer.
        return value.Type() == platform::VarType::i4 ? value.AsLong() : -9999;
    }
    std::string Reason() { return Text(9); }
    std::string ListFile() { return Text(10); }

    // The methods tests use most, by name.
    bool AcquireLock() { return Call(74); }
    bool ExitAutomation() { return Call(75); }
    bool SaveODB() { return Call(52); }
    bool BuildSymbolContext(const std::string& file, const std::string& kind, LONG& context,
                            std::int16_t& count) {
        // The count goes before the context here, the reverse of this method's own parameter
        // order; FindInstance passes its count last.
        return Call(63, {platform::Variant::String(file), platform::Variant::String(kind),
                         platform::Variant::Ref(count), platform::Variant::Ref(context)});
    }
    bool SetOneSymbolValue(LONG instance, const std::string& name, const std::string& value) {
        return Call(50, {platform::Variant::Long(instance), platform::Variant::String(name),
                         platform::Variant::String(value)});
    }
    bool CreateElement(LONG context, const std::string& file, const std::string& kind,
                       const std::string& name, const std::string& item) {
        using platform::Variant;
        // The tool takes ten arguments by position; the caller chooses five and the others are
        // fixed here.
        return Call(62, {Variant::Long(context), Variant::String(file), Variant::String(kind),
                         Variant::String(name), Variant::String(""), Variant::String(""),
                         Variant::String(item), Variant::Bool(false), Variant::String(""),
                         Variant::Bool(true)});
    }
    bool FindInstance(const std::string& name, std::int16_t program, LONG& instance,
                      std::int16_t& count) {
        return Call(64, {platform::Variant::String(name), platform::Variant::Short(program),
                         platform::Variant::Ref(instance), platform::Variant::Ref(count)});
    }
    bool StoreTC(LONG& instance) {
        return Call(51, {platform::Variant::Ref(instance), platform::Variant::Bool(true)});
    }
    bool NextTC(LONG element, LONG& instance, std::int16_t& count) {
        return Call(48, {platform::Variant::Long(element), platform::Variant::Ref(instance),
                         platform::Variant::Ref(count)});
    }
    // The symbols of an instance or context, walked with GetNextSymbolInformation.
    std::vector<std::pair<std::string, std::string>> Symbols(LONG instance) {
        std::vector<std::pair<std::string, std::string>> symbols;
        // The bound ends the walk even if the tool never reports the end, so at most 1000 pairs
        // come back.
        for (int guard = 0; guard < 1000; ++guard) {
            std::int16_t more = 0;
            // The call that leaves `more` at 0 adds no pair: with two symbols, the third call ends
            // the loop.
            if (!Call(49, {platform::Variant::Long(instance), platform::Variant::Ref(more)}) ||
                more == 0) {
                break;
            }
            // Properties 3 and 4 describe the symbol just stepped to, so they are read before the
            // next call.
            symbols.emplace_back(Text(3), Text(4));
        }
        return symbols;
    }

private:
    platform::Variant Property(DISPID id) {
        std::vector<platform::Variant> none;
        platform::Variant value;
        // The HRESULT is not passed on; Text and Code judge the outcome by the value's type.
        m_tool->Invoke(id, DISPATCH_PROPERTYGET, none, &value);
        return value;
    }

    platform::DispatchPtr m_tool;
};
