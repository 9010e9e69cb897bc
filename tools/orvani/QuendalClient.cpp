// QuendalClient.cpp - orvani's hands on the function-chart tool.
#include "QuendalClient.h"

namespace {

using platform::Variant;

// Properties of the tool, read by dispatch id after a method has run. The first three fill in the
// text of a ToolRefusal; the last carries the answer of QueryElementKind.
constexpr DISPID kErrorCode = 8;
constexpr DISPID kErrorReason = 9;
constexpr DISPID kListFile = 10;
constexpr DISPID kElementKind = 17;

} // namespace

QuendalClient::QuendalClient(const std::string& chartFile) {
    if (FAILED(platform::CoGetObject(chartFile + "!ASIAPI", &m_tool)) || !m_tool) {
        throw ToolRefusal("Quendal cannot open " + chartFile);
    }
    // If this throws, the constructor has not finished, so the destructor does not run and no lock
    // is given back that was never taken.
    Call(74, "AcquireLock", {});
}

QuendalClient::~QuendalClient() {
    std::vector<Variant> none;
    Variant ignored;
    // Invoked directly because Call throws on a false answer, and an exception leaving a
    // destructor ends the process. The result is dropped for the same reason.
    m_tool->Invoke(75, DISPATCH_METHOD, none, &ignored);
}

std::string QuendalClient::Text(DISPID id) {
    std::vector<Variant> none;
    Variant value;
    // A failed read and a value that is no string both come back as empty text, which Call takes
    // as "nothing to add".
    if (FAILED(m_tool->Invoke(id, DISPATCH_PROPERTYGET, none, &value)) ||
        value.Type() != platform::VarType::string) {
        return {};
    }
    return value.AsString();
}

void QuendalClient::Call(DISPID id, const char* method, std::vector<Variant> args) {
    Variant answer;
    const HRESULT hr = m_tool->Invoke(id, DISPATCH_METHOD, args, &answer);
    // A good HRESULT only says that the dispatch worked; the tool's own verdict is the boolean it
    // returns. An answer of any other type counts as a failure.
    if (SUCCEEDED(hr) && answer.Type() == platform::VarType::boolean && answer.AsBool()) {
        return;
    }
    std::vector<Variant> none;
    Variant code;
    // The HRESULT is not needed: unless an i4 came back, the message goes without a code. With all
    // details it reads "Quendal: SaveODB failed, code 5: reason (list file path)".
    m_tool->Invoke(kErrorCode, DISPATCH_PROPERTYGET, none, &code);
    std::string text = std::string("Quendal: ") + method + " failed";
    if (code.Type() == platform::VarType::i4) {
        text += ", code " + std::to_string(code.AsLong());
    }
    if (const std::string reason = Text(kErrorReason); !reason.empty()) {
        text += ": " + reason;
    }
    if (const std::string list = Text(kListFile); !list.empty()) {
        text += " (list file " + list + ")";
    }
    throw ToolRefusal(text);
}

void QuendalClient::BuildSymbolContext(const std::string& file, const std::string& kind,
                                       LONG& context) {
    // The method takes a count by reference, so it needs a variable that lives through the call;
    // only the context is passed on to the caller, for use in CreateElement.
    std::int16_t count = 0;
    Call(
        63, "BuildSymbolContext",
        {Variant::String(file), Variant::String(kind), Variant::Ref(count), Variant::Ref(context)});
}

void QuendalClient::SetOneSymbolValue(LONG instance, const std::string& name,
                                      const std::string& value) {
    Call(50, "SetOneSymbolValue",
         {Variant::Long(instance), Variant::String(name), Variant::String(value)});
}

void QuendalClient::CreateElement(LONG context, const std::string& kind, const std::string& name,
                                  const std::string& item) {
    // Arguments are positional, so the empty strings must stay to keep the later ones in place.
    Call(62, "CreateElement",
         {Variant::Long(context), Variant::String(""), Variant::String(kind), Variant::String(name),
          Variant::String(""), Variant::String(""), Variant::String(item), Variant::Bool(false),
          Variant::String(""), Variant::Bool(true)});
}

LONG QuendalClient::FindInstance(const std::string& name, std::int16_t program) {
    LONG instance = 0;
    std::int16_t count = 0;
    // The tool writes the instance through the reference. A false answer throws, so the initial 0
    // is returned only if the tool answers true without setting it.
    Call(64, "FindInstance",
         {Variant::String(name), Variant::Short(program), Variant::Ref(instance),
          Variant::Ref(count)});
    return instance;
}

void QuendalClient::StoreTC(LONG instance) {
    // Passed by reference, unlike in SetOneSymbolValue. It refers to this function's own copy, so
    // nothing the tool writes there reaches the caller.
    Call(51, "StoreTC", {Variant::Ref(instance), Variant::Bool(true)});
}

std::string QuendalClient::QueryElementKind(const std::string& circuit) {
    Call(73, "QueryElementKind", {Variant::String(circuit), Variant::String("CI")});
    // The method's return value is only its verdict; the kind is left in a property, to be read
    // before another call can change it. The result is empty when that property holds no string.
    return Text(kElementKind);
}

void QuendalClient::SaveODB() {
    Call(52, "SaveODB", {});
}
