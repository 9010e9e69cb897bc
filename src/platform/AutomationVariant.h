// AutomationVariant.h - the values an automation call passes and returns.
//
// A variant holds a short, a long, a Boolean or a string, or refers to a variable of
// one of these types (a by-reference argument, which the server writes as an out
// value). Automation strings carry the caller's 8-bit (Windows-1252) text. Between
// the process's own classes it passes as it is: client and server share one process
// and one code page. A COM object on Windows speaks UTF-16, so the text is converted
// from Windows-1252 on the way in and back on the way out (win32/ComDispatch.h).
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

enum class VarType { empty, i2, i4, boolean, string, refI2, refI4, refBoolean, refString };

// The name of a type as a server's diagnostics show it ("long", "&string", …).
const char* VarTypeName(VarType type);

class Variant {
public:
    Variant() = default;

    static Variant Short(std::int16_t value);
    static Variant Long(LONG value);
    static Variant Bool(bool value);
    static Variant String(std::string value);
    static Variant Ref(std::int16_t& variable);
    static Variant Ref(LONG& variable);
    static Variant Ref(bool& variable);
    static Variant Ref(std::string& variable);

    VarType Type() const noexcept { return static_cast<VarType>(m_value.index()); }

    // The value of a variant of that type; a by-reference variant of the type reads
    // its variable. Any other type throws std::bad_variant_access: asking a variant
    // for what it does not hold is a fault of the caller.
    std::int16_t AsShort() const;
    LONG AsLong() const;
    bool AsBool() const;
    const std::string& AsString() const;

    // The variable of a by-reference variant, for the server to write.
    std::int16_t& RefShort() const { return *std::get<std::int16_t*>(m_value); }
    LONG& RefLong() const { return *std::get<LONG*>(m_value); }
    bool& RefBool() const { return *std::get<bool*>(m_value); }
    std::string& RefString() const { return *std::get<std::string*>(m_value); }

private:
    // The alternatives are in the order of VarType.
    using Value = std::variant<std::monostate, std::int16_t, LONG, bool, std::string, std::int16_t*,
                               LONG*, bool*, std::string*>;
    explicit Variant(Value value) : m_value(std::move(value)) {}
    Value m_value;
};

} // namespace platform
