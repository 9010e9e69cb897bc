// TextLines.cpp - the lines of a text file's content.
#include "platform/TextLines.h"

namespace platform {

std::vector<std::string> TextLines(std::span<const std::uint8_t> content) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::uint8_t byte : content) {
        if (byte != '\n') {
            line += static_cast<char>(byte);
            continue;
        }
        // Only the CR next to the LF goes, so "a\r\r\n" gives "a\r".
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        // A moved-from string may hold anything, so it is emptied.
        line.clear();
    }
    // Content ending in LF adds no empty line here.
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace platform
