// VersionFileFuzz.cpp - libFuzzer target for finding the version resource in a
// file: any bytes as the file give a resource that lies within the file, or none.
#include "platform/Version.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("VersionFileFuzz-" + std::to_string(getpid()) + ".so"))
                                        .string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    DWORD handle = 1;
    const DWORD needed = GetFileVersionInfoSizeA(path.c_str(), &handle);
    if (needed == 0) {
        return 0;
    }
    // The resource is a part of the file, and the buffer twice its size and four bytes.
    if (handle != 0 || needed < 16 || (needed - 4) / 2 > size) {
        std::abort();
    }
    std::vector<std::uint8_t> buffer(needed);
    if (!GetFileVersionInfoA(path.c_str(), 0, needed, buffer.data()) ||
        GetFileVersionInfoA(path.c_str(), 0, needed - 1, buffer.data())) {
        std::abort();
    }
    void* value = nullptr;
    UINT length = 0;
    VerQueryValueA(buffer.data(), "\\StringFileInfo\\040904e4\\FileVersion", &value, &length);
    return 0;
}
