// main.cpp - orvani, the host simulator: lays out suites, loads the aspect-system
// library like the host does and calls its exports.
#include "Commands.h"

#include "platform/MessageBox.h"

int main(int argc, char** argv) {
#ifdef _WIN32
    // The boxes the library and the stand-ins show on this thread are answered as the
    // POSIX build answers its boxes (EOVRN_UI_ANSWERS, EOVRN_UI_TRANSCRIPT).
    platform::AnswerBoxesOfThisThread();
#endif
    return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
