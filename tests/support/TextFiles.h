// TextFiles.h - a file's whole content written or read back in one call, byte for byte,
// and what a text holds.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

inline void WriteText(const std::string& hostPath, const std::string& text) {
    std::ofstream(hostPath, std::ios::binary) << text;
}

// The file's bytes; empty when it cannot be read.
inline std::string ReadText(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether `text` holds `part` anywhere.
inline bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
