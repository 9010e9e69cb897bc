// SymbolRulesFuzz.cpp - libFuzzer target for the rules that read symbol names and
// values out of a function chart. Input: the symbol's name, a line break, its value.
#include "charts/SymbolRules.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string name = input.substr(0, newline);
    const std::string value = newline == std::string::npos ? "" : input.substr(newline + 1);

    // A reference writes into a symbol with a name of its own, shorter than its own.
    if (const auto target = ReferenceTarget(name);
        target && (target->empty() || target->size() >= name.size())) {
        __builtin_trap();
    }
    if (IsReferenceValue(value)) {
        KindLabel(KindOfReference(value));
        const ParameterReference split = SplitParameterReference(value);
        if (split.path.size() + split.attribute.size() != (split.path.empty() ? 0 : value.size())) {
            __builtin_trap();
        }
    }
    // The name rules only ever cut a value down.
    std::string cut;
    for (const bool group : {false, true}) {
        for (const bool signal : {false, true}) {
            if (GetSignalNewSymbValue(value, group, signal, cut) && cut.size() > value.size()) {
                __builtin_trap();
            }
        }
    }
    if (GetBoardNewSymbValue(value, cut) && cut.size() >= value.size()) {
        __builtin_trap();
    }
    if (GetCircuitNewSymbValue(value, cut) && cut.size() > value.size()) {
        __builtin_trap();
    }
    WithoutEnclosingParentheses(value);
    return 0;
}
