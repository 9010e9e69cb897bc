// VersionResourceFuzz.cpp - libFuzzer target for the walk of a file's version
// resource: any bytes as the resource answer every query inside the buffer the
// size call asks for, without a fault.
#include "platform/Version.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // As the file reader hands it on: at least its root header, and as long as the
    // root block says, in a buffer of twice that and four bytes.
    if (size < 6) {
        return 0;
    }
    const std::size_t length = data[0] | (std::size_t{data[1]} << 8);
    if (length < 6 || length > size) {
        return 0;
    }
    std::vector<std::uint8_t> buffer(length * 2 + 4);
    std::memcpy(buffer.data(), data, length);
    constexpr std::array<const char*, 6> queries = {
        "\\",
        "\\VarFileInfo\\Translation",
        "\\StringFileInfo\\040904e4\\FileVersion",
        "\\StringFileInfo\\040904E4\\ProductVersion",
        "\\StringFileInfo\\040704b0\\CompanyName",
        "\\\\StringFileInfo\\\\",
    };
    for (const char* query : queries) {
        void* value = nullptr;
        UINT valueLength = 0;
        if (VerQueryValueA(buffer.data(), query, &value, &valueLength)) {
            const auto* start = static_cast<const std::uint8_t*>(value);
            if (start < buffer.data() || start + valueLength > buffer.data() + buffer.size()) {
                std::abort();
            }
        }
    }
    return 0;
}
