// LittleEndian.h - numbers in little-endian byte order, the order of every binary form
// the library reads and writes: the mapping file's archive form, version resources and
// the ELF files that carry them. One reader that checks that the bytes are there
// before it reads them, and one writer.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace platform {

// The unsigned number in the `size` bytes (1 to 8) at `offset` of `bytes`, lowest byte
// first; nothing when they are not all within `bytes`.
constexpr std::optional<std::uint64_t> ReadLittleEndian(std::span<const std::uint8_t> bytes,
                                                        std::size_t offset, std::size_t size) {
    if (size == 0 || size > sizeof(std::uint64_t) || offset > bytes.size() ||
        size > bytes.size() - offset)
        return std::nullopt;
    std::uint64_t value = 0;
    // On a little-endian machine the bytes are the number: one load where the size is
    // known where this is inlined, as when a whole map's records are walked.
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes.data() + offset, size);
        return value;
    }
    for (std::size_t i = size; i > 0; --i)
        value = (value << 8) | bytes[offset + i - 1];
    return value;
}

// Appends the `size` (1 to 8) lowest bytes of `value` to `bytes`, lowest first.
constexpr void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value,
                                  std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

} // namespace platform
