// AutomationServer.cpp - the server side of an automation object.
#include "platform/AutomationServer.h"

#include <algorithm>
#include <exception>

namespace platform {

// Finds the member first, then checks the argument count, then the types, and only then runs the
// handler. Each failed step returns at once, so *result changes only when the handler has returned
// an answer. If two members share an id, the first decides.
HRESULT TableDispatch::Invoke(DISPID id, WORD flags, std::vector<Variant>& args, Variant* result) {
    const auto member = std::find_if(m_members.begin(), m_members.end(),
                                     [&](const DispatchMember& m) { return m.id == id; });
    if (member == m_members.end() || (flags & member->kind) == 0) {
        return DISP_E_MEMBERNOTFOUND;
    }
    // The type loop below indexes params by position in args, so the sizes must already match.
    if (args.size() != member->params.size()) {
        return DISP_E_BADPARAMCOUNT;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].Type() != member->params[i]) {
            return DISP_E_TYPEMISMATCH;
        }
    }
    try {
        Variant answer = member->handler(args);
        // With a null result the handler still runs; its answer is dropped.
        if (result != nullptr) {
            *result = std::move(answer);
        }
    } catch (const std::exception&) {
        return DISP_E_EXCEPTION;
    }
    return S_OK;
}

} // namespace platform
