// VersionElf.cpp - the version resource of an ELF file: the content of its section
// ".rsrc_version".
//
// Only the ELF header and the section table are read, each field at its place in
// the 64-bit little-endian layout, and every offset and length is checked against
// the file's size before it is used: a file in another form, or a damaged one,
// simply has no version resource.
#include "platform/LittleEndian.h"
#include "platform/Path.h"
#include "platform/Version.h"
#include "platform/VersionFile.h"

#include <fstream>
#include <string>

namespace {

constexpr std::size_t kElfHeaderSize = 64;
constexpr std::size_t kSectionHeaderSize = 64;
constexpr std::uint8_t kElfClass64 = 2;
constexpr std::uint8_t kElfLittleEndian = 1;
constexpr std::uint32_t kSectionNoBits = 8; // occupies no space in the file

// A field of a header: where it lies and how many bytes it takes.
struct Field {
    std::size_t offset;
    std::size_t size;
};

// The ELF header's fields that lead to the section table.
constexpr Field kSectionTableOffset{0x28, 8}; // e_shoff
constexpr Field kSectionEntrySize{0x3A, 2};   // e_shentsize
constexpr Field kSectionCount{0x3C, 2};       // e_shnum
constexpr Field kSectionNamesIndex{0x3E, 2};  // e_shstrndx

// A section header's fields, from the start of its entry.
constexpr Field kSectionName{0, 4};    // sh_name
constexpr Field kSectionType{4, 4};    // sh_type
constexpr Field kSectionOffset{24, 8}; // sh_offset
constexpr Field kSectionSize{32, 8};   // sh_size

// The resource's own root block begins with its length.
constexpr Field kResourceLength{0, 2}; // wLength

// `field` of the entry at `base` of `bytes`; 0 when it is not all within `bytes`.
std::uint64_t Read(const std::vector<std::uint8_t>& bytes, Field field, std::size_t base = 0) {
    return platform::ReadLittleEndian(bytes, base + field.offset, field.size).value_or(0);
}

class ElfFile {
public:
    explicit ElfFile(const std::string& path) : m_stream(path, std::ios::binary) {
        if (m_stream) {
            m_stream.seekg(0, std::ios::end);
            m_size = static_cast<std::uint64_t>(m_stream.tellg());
        }
    }

    // `size` bytes at `offset`, or nothing when they are not all in the file.
    std::optional<std::vector<std::uint8_t>> Read(std::uint64_t offset, std::uint64_t size) {
        if (!m_stream || offset > m_size || size > m_size - offset)
            return std::nullopt;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        m_stream.seekg(static_cast<std::streamoff>(offset));
        m_stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        if (!m_stream)
            return std::nullopt;
        return bytes;
    }

private:
    std::ifstream m_stream;
    std::uint64_t m_size = 0;
};

struct Section {
    std::uint32_t nameOffset;
    std::uint32_t type;
    std::uint64_t offset;
    std::uint64_t size;
};

Section ReadSection(const std::vector<std::uint8_t>& table, std::size_t index) {
    const std::size_t at = index * kSectionHeaderSize;
    return {static_cast<std::uint32_t>(Read(table, kSectionName, at)),
            static_cast<std::uint32_t>(Read(table, kSectionType, at)),
            Read(table, kSectionOffset, at), Read(table, kSectionSize, at)};
}

// The NUL-terminated name at `offset` of the section name table.
std::string_view SectionName(const std::vector<std::uint8_t>& names, std::uint32_t offset) {
    if (offset >= names.size())
        return {};
    const auto* start = reinterpret_cast<const char*>(names.data()) + offset;
    std::size_t length = 0;
    while (offset + length < names.size() && start[length] != '\0')
        ++length;
    return {start, length};
}

std::optional<std::vector<std::uint8_t>> FindSection(ElfFile& file, std::string_view wanted) {
    const auto header = file.Read(0, kElfHeaderSize);
    if (!header || (*header)[0] != 0x7F || (*header)[1] != 'E' || (*header)[2] != 'L' ||
        (*header)[3] != 'F' || (*header)[4] != kElfClass64 || (*header)[5] != kElfLittleEndian)
        return std::nullopt;
    const std::uint64_t tableOffset = Read(*header, kSectionTableOffset);
    const std::uint64_t entrySize = Read(*header, kSectionEntrySize);
    const std::uint64_t count = Read(*header, kSectionCount);
    const std::uint64_t namesIndex = Read(*header, kSectionNamesIndex);
    if (entrySize != kSectionHeaderSize || namesIndex >= count)
        return std::nullopt;

    const auto table = file.Read(tableOffset, count * kSectionHeaderSize);
    if (!table)
        return std::nullopt;
    const Section namesSection = ReadSection(*table, static_cast<std::size_t>(namesIndex));
    const auto names = file.Read(namesSection.offset, namesSection.size);
    if (!names)
        return std::nullopt;

    for (std::size_t i = 0; i < count; ++i) {
        const Section section = ReadSection(*table, i);
        if (section.type != kSectionNoBits && SectionName(*names, section.nameOffset) == wanted)
            return file.Read(section.offset, section.size);
    }
    return std::nullopt;
}

} // namespace

namespace platform {

std::optional<std::vector<std::uint8_t>> ReadVersionResource(std::string_view path) {
    ElfFile file(HostPath(path));
    auto section = FindSection(file, kVersionSectionName);
    // The section may be padded; the resource is as long as its root block says.
    if (!section || section->size() < 2)
        return std::nullopt;
    const std::size_t length = Read(*section, kResourceLength);
    if (length < 6 || length > section->size())
        return std::nullopt;
    section->resize(length);
    return section;
}

} // namespace platform
