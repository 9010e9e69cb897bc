// main.cpp - orvani, the host simulator: lays out suites, loads the aspect-system
// library like the host does and calls its exports.
#include "Commands.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Each line goes out when it is done, also into a file or a pipe, so that the
    // lines of standard output and standard error stand in the order they were made.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
