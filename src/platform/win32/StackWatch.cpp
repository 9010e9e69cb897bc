// StackWatch.cpp - the standard call with a watched stack pointer, in i386 assembly:
// only code of our own may stand between the pushes and the look at the pointer.
#include "platform/StackWatch.h"

#if defined(_WIN32) && defined(__i386__)

extern "C" int eovrn_CallWatchingStack(void* function, const std::uintptr_t* words,
                                       std::size_t count, std::ptrdiff_t* offset);

// ebp, esi and edi survive a standard call; edi keeps where the arguments began.
__asm__(".text\n"
        ".globl _eovrn_CallWatchingStack\n"
        "_eovrn_CallWatchingStack:\n"
        "    pushl %ebp\n"
        "    movl %esp, %ebp\n"
        "    pushl %esi\n"
        "    pushl %edi\n"
        "    movl 12(%ebp), %esi\n"
        "    movl 16(%ebp), %ecx\n"
        "    movl %esp, %edi\n"
        "1:  testl %ecx, %ecx\n"
        "    jz 2f\n"
        "    decl %ecx\n"
        "    pushl (%esi,%ecx,4)\n"
        "    jmp 1b\n"
        "2:  call *8(%ebp)\n"
        "    movl %esp, %ecx\n"
        "    subl %edi, %ecx\n"
        "    movl 20(%ebp), %edx\n"
        "    movl %ecx, (%edx)\n"
        "    movl %edi, %esp\n"
        "    popl %edi\n"
        "    popl %esi\n"
        "    popl %ebp\n"
        "    ret\n");

namespace platform {

int CallWatchingStack(void* function, const std::uintptr_t* words, std::size_t count,
                      std::ptrdiff_t& offset) {
    return eovrn_CallWatchingStack(function, words, count, &offset);
}

} // namespace platform

#endif
