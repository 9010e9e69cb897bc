// TextFiles.h - a file's whole content written or read back in one call, byte for byte.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline void WriteText(const std::string& hostPath, const std::string& text) {
    std::ofstream(hostPath, std::ios::binary) << text;
}

// The file's bytes; empty when it cannot be read.
inline std::string ReadText(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
