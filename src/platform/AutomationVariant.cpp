// AutomationVariant.cpp - the values an automation call passes and returns.
#include "platform/AutomationVariant.h"

namespace platform {

// Builds variants that hold a value or point to a caller's variable, and reads both kinds back
// through the same As methods. The index of the stored alternative is the type tag, so the order
// of the alternatives ties the factories, Type() and the type names together.
const char* VarTypeName(VarType type) {
    switch (type) {
    case VarType::empty:
        return "empty";
    case VarType::i2:
        return "short";
    case VarType::i4:
        return "long";
    case VarType::boolean:
        return "bool";
    case VarType::string:
        return "string";
    case VarType::refI2:
        return "&short";
    case VarType::refI4:
        return "&long";
    case VarType::refBoolean:
        return "&bool";
    case VarType::refString:
        return "&string";
    }
    return "?";
}

// The index must equal the VarType value: 1 is i2, so Type() reports a short.
Variant Variant::Short(std::int16_t value) {
    return Variant(Value(std::in_place_index<1>, value));
}
Variant Variant::Long(LONG value) {
    return Variant(Value(std::in_place_index<2>, value));
}
Variant Variant::Bool(bool value) {
    return Variant(Value(std::in_place_index<3>, value));
}
Variant Variant::String(std::string value) {
    return Variant(Value(std::in_place_index<4>, std::move(value)));
}
// Stores only the address, so the variable must outlive the variant and its copies.
Variant Variant::Ref(std::int16_t& variable) {
    return Variant(Value(&variable));
}
Variant Variant::Ref(LONG& variable) {
    return Variant(Value(&variable));
}
Variant Variant::Ref(bool& variable) {
    return Variant(Value(&variable));
}
Variant Variant::Ref(std::string& variable) {
    return Variant(Value(&variable));
}

std::int16_t Variant::AsShort() const {
    return Type() == VarType::refI2 ? RefShort() : std::get<std::int16_t>(m_value);
}

LONG Variant::AsLong() const {
    return Type() == VarType::refI4 ? RefLong() : std::get<LONG>(m_value);
}

bool Variant::AsBool() const {
    return Type() == VarType::refBoolean ? RefBool() : std::get<bool>(m_value);
}

// Returns a reference into this variant or to the caller's string, so it lasts no longer than its
// owner.
const std::string& Variant::AsString() const {
    return Type() == VarType::refString ? RefString() : std::get<std::string>(m_value);
}

} // namespace platform
