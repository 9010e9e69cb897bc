// LockFileFuzz.cpp - libFuzzer target for the holder a project's lock file names.
// Input: the lock file's text.
#include "mapping/LockFileForm.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<mapfile::LockHolder> holder = mapfile::ParseLockFile(text);
    // A holder read is written back as the same holder.
    if (holder && !(mapfile::ParseLockFile(mapfile::LockFileText(*holder)) == holder)) {
        __builtin_trap();
    }
    return 0;
}
