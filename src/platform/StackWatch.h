// StackWatch.h - calling a function by standard call while watching the stack
// pointer, for a caller that must know whether the callee removed exactly the
// arguments it was given.
//
// Only 32-bit Windows passes standard-call arguments on the stack for the callee to
// remove; a callee built with another convention (or another argument count) leaves
// the stack pointer off by the bytes it did not remove, and its caller then runs on a
// moved stack. Elsewhere there is nothing to watch, and this is not declared.
#pragma once

#if defined(_WIN32) && defined(__i386__)

#include <cstddef>
#include <cstdint>

namespace platform {

// Pushes `count` words from `words` (the first one last, as a C caller does), calls
// `function` and returns its result. `offset` is where the stack pointer then stands,
// in bytes, from where it stood before the arguments went on: 0 when the callee
// removed exactly them. The stack pointer is put back either way.
int CallWatchingStack(void* function, const std::uintptr_t* words, std::size_t count,
                      std::ptrdiff_t& offset);

} // namespace platform

#endif
