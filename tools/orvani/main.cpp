// main.cpp - orvani, the host simulator: lays out suites, loads the aspect-system
// library like the host does and calls its exports.
#include "Commands.h"

int main(int argc, char** argv) {
    return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
