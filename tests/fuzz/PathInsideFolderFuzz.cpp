// PathInsideFolderFuzz.cpp - libFuzzer target for the check of a list file's path
// against the project folder. Input: the path, a line break, the folder.
#include "charts/PathInsideFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string path = input.substr(0, newline);
    const std::string folder = newline == std::string::npos ? "" : input.substr(newline + 1);
    const bool inside = PathInsideFolder(path, folder);
    // Nothing is inside itself.
    if (inside && PathInsideFolder(folder, path)) {
        __builtin_trap();
    }
    return 0;
}
