// StackWatchCheck.cpp - the 32-bit stack watch tells a callee that removed exactly its
// arguments from one that removed too few or too many. A plain program (no GoogleTest
// for 32-bit Windows): prints each case and exits 1 when one is wrong.
#include "platform/StackWatch.h"

#include <cstdint>
#include <cstdio>

namespace {

int __attribute__((stdcall)) TwoByStandardCall(std::uintptr_t a, std::uintptr_t b) {
    return static_cast<int>(a + b);
}

int __attribute__((cdecl)) TwoByCCall(std::uintptr_t a, std::uintptr_t b) {
    return static_cast<int>(a * b);
}

struct WatchCase {
    const char* what;
    void* function;
    std::size_t count;     // words pushed
    int result;            // what the callee answers
    std::ptrdiff_t offset; // where the stack pointer is left
};

} // namespace

int main() {
    const std::uintptr_t words[] = {6, 7, 8};
    const WatchCase cases[] = {
        {"standard call, its own two words", reinterpret_cast<void*>(&TwoByStandardCall), 2, 13, 0},
        {"standard call given three words", reinterpret_cast<void*>(&TwoByStandardCall), 3, 13, -4},
        {"C call, which leaves its words", reinterpret_cast<void*>(&TwoByCCall), 2, 42, -8},
    };
    int failed = 0;
    for (const auto& row : cases) {
        std::ptrdiff_t offset = 99;
        const int result = platform::CallWatchingStack(row.function, words, row.count, offset);
        const bool right = result == row.result && offset == row.offset;
        std::printf("%s: %s: answered %d, stack left %d bytes off\n", right ? "ok" : "WRONG",
                    row.what, result, static_cast<int>(offset));
        failed += right ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}
