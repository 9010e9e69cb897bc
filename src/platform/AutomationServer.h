// AutomationServer.h - the server side of an automation object: a table of members,
// each with its dispatch id, name, kind, argument types and handler.
//
// The table checks every call before a handler runs: an unknown id or a method
// asked for as a property answers DISP_E_MEMBERNOTFOUND, a wrong number of
// arguments DISP_E_BADPARAMCOUNT, an argument of another type than the table's
// DISP_E_TYPEMISMATCH. A handler that throws answers DISP_E_EXCEPTION.
#pragma once

#include "platform/Automation.h"

#include <functional>
#include <vector>

namespace platform {

// The arguments of one call, as a member's handler receives them.
using DispatchArgs = std::vector<Variant>;

// Short names of the parameter types, so that a server's method table reads as
// the interface it serves: string, long, short, bool, and longs and shorts by
// reference.
namespace paramtypes {
inline constexpr VarType S = VarType::string;
inline constexpr VarType L = VarType::i4;
inline constexpr VarType I = VarType::i2;
inline constexpr VarType B = VarType::boolean;
inline constexpr VarType RL = VarType::refI4;
inline constexpr VarType RI = VarType::refI2;
} // namespace paramtypes

struct DispatchMember {
    DISPID id;
    const char* name;
    WORD kind; // DISPATCH_METHOD or DISPATCH_PROPERTYGET
    std::vector<VarType> params;
    std::function<Variant(std::vector<Variant>& args)> handler;
};

class TableDispatch : public Dispatch {
public:
    explicit TableDispatch(std::vector<DispatchMember> members) : m_members(std::move(members)) {}
    HRESULT Invoke(DISPID id, WORD flags, std::vector<Variant>& args, Variant* result) override;
    const std::vector<DispatchMember>& Members() const noexcept { return m_members; }

private:
    std::vector<DispatchMember> m_members;
};

} // namespace platform
