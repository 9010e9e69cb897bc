// main.cpp - orvani, the host simulator: lays out suites, loads the aspect-system
// library like the host does and calls its exports.
#include "Commands.h"

#include "platform/MessageBox.h"

#include <cstdio>

int main(int argc, char** argv) {
#ifdef _WIN32
    // The boxes the library and the stand-ins show on this thread are answered as the
    // POSIX build answers its boxes (EOVRN_UI_ANSWERS, EOVRN_UI_TRANSCRIPT).
    platform::AnswerBoxesOfThisThread();
    // Windows' C library buffers a line-buffered stream fully, so there each write
    // goes out at once instead.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
#else
    // Each line goes out when it is done, also into a file or a pipe, so that the
    // lines of standard output and standard error stand in the order they were made.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
#endif
    return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
