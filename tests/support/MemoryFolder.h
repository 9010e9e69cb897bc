// MemoryFolder.h - where a fuzz target keeps the files it writes for every input: in
// memory where the system has a memory file system, so that the syncs every write of
// the library makes cost nothing. Fuzz targets check what the code does with its
// input; that the files survive a power cut is the kill and full-disk tests' business,
// on disk.
#pragma once

#include <filesystem>
#include <system_error>

inline std::filesystem::path MemoryFolder() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    return std::filesystem::is_directory(memory, error) ? memory
                                                        : std::filesystem::temp_directory_path();
}
