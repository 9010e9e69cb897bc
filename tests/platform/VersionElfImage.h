// VersionElfImage.h - a minimal ELF64 file image with one named section, for the
// version resource tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace test {

inline void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value,
                            std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Header, the section's content, the name table, then the section table (null
// section, name table, the section).
inline std::vector<std::uint8_t> ElfImage(const std::string& sectionName,
                                          const std::vector<std::uint8_t>& content) {
    const std::string names = std::string(1, '\0') + ".shstrtab" + '\0' + sectionName + '\0';
    const std::size_t contentAt = 64;
    const std::size_t namesAt = contentAt + content.size();
    const std::size_t tableAt = (namesAt + names.size() + 7) & ~std::size_t{7};
    std::vector<std::uint8_t> image(tableAt + 3 * 64);
    image[0] = 0x7F;
    image[1] = 'E';
    image[2] = 'L';
    image[3] = 'F';
    image[4] = 2;                             // 64-bit
    image[5] = 1;                             // little-endian
    image[6] = 1;                             // version
    PutLittleEndian(image, 0x10, 3, 2);       // shared object
    PutLittleEndian(image, 0x28, tableAt, 8); // e_shoff
    PutLittleEndian(image, 0x34, 64, 2);      // e_ehsize
    PutLittleEndian(image, 0x3A, 64, 2);      // e_shentsize
    PutLittleEndian(image, 0x3C, 3, 2);       // e_shnum
    PutLittleEndian(image, 0x3E, 1, 2);       // e_shstrndx
    std::copy(content.begin(), content.end(), image.begin() + contentAt);
    std::copy(names.begin(), names.end(), image.begin() + static_cast<long>(namesAt));
    const auto section = [&](std::size_t index, std::uint32_t name, std::uint32_t type,
                             std::size_t offset, std::size_t size) {
        const std::size_t at = tableAt + index * 64;
        PutLittleEndian(image, at, name, 4);
        PutLittleEndian(image, at + 4, type, 4);
        PutLittleEndian(image, at + 24, offset, 8);
        PutLittleEndian(image, at + 32, size, 8);
    };
    section(1, 1, 3, namesAt, names.size());      // string table
    section(2, 11, 1, contentAt, content.size()); // program data
    return image;
}

inline void WriteImage(const std::string& path, const std::vector<std::uint8_t>& image) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<long>(image.size()));
}

} // namespace test
