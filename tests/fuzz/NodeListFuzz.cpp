// NodeListFuzz.cpp - libFuzzer target for the reading of a project's node list
// nodes.dat, written by another program: any bytes give lines without a fault, and
// the lines with their line ends put back are the content again.
#include "platform/TextLines.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> content(data, size);
    const std::string text(content.begin(), content.end());
    std::size_t at = 0;
    for (const std::string& line : platform::TextLines(content)) {
        if (line.find('\n') != std::string::npos || text.compare(at, line.size(), line) != 0) {
            __builtin_trap();
        }
        at += line.size();
        // The line end that was taken off: LF or CR LF, or none after the last line.
        if (at < size && text[at] == '\r' && at + 1 < size && text[at + 1] == '\n') {
            ++at;
        }
        if (at < size && text[at] != '\n') {
            __builtin_trap();
        }
        at += at < size ? 1 : 0;
    }
    if (at != size) {
        __builtin_trap();
    }
    return 0;
}
