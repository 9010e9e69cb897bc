// VersionFile.h - the raw version resource of a file, found the way the OS keeps it
// (in a section of an ELF file here, in the resource directory on Windows).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of the version resource of the file at `path` (a Windows or host
// path), or nothing when the file cannot be read, is not in the expected form or
// has no version resource.
std::optional<std::vector<std::uint8_t>> ReadVersionResource(std::string_view path);

} // namespace platform
