// VersionResource.h - builds a version resource in the standard Windows layout
// (VS_VERSIONINFO with its VS_FIXEDFILEINFO, a StringFileInfo with one string
// table, a VarFileInfo with the translation list).
//
// The builder is evaluated at compile time for the library's own resource, and at
// run time by tests that need resources of other versions. Keys and values are
// ASCII; a block's length covers its header, key, value and children but not the
// padding that aligns the next block to four bytes.
#pragma once

#include "platform/LittleEndian.h"
#include "platform/Version.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace eovrn {

struct VersionNumber {
    WORD major, minor, service, build;
};

struct VersionTranslation {
    WORD language, codePage;
};

struct VersionString {
    std::string_view key, value;
};

struct VersionResourceData {
    VersionNumber fileVersion;
    VersionNumber productVersion;
    VersionTranslation stringTable; // names the string table ("040904e4")
    std::span<const VersionTranslation> translations;
    std::span<const VersionString> strings;
};

namespace detail {

class VersionBlockWriter {
public:
    constexpr std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

    constexpr void Word(std::uint32_t value) { platform::AppendLittleEndian(m_bytes, value, 2); }
    constexpr void Dword(DWORD value) { platform::AppendLittleEndian(m_bytes, value, 4); }
    constexpr void Align() {
        while (m_bytes.size() % 4 != 0)
            m_bytes.push_back(0);
    }
    // UTF-16 text with its terminator.
    constexpr void Text(std::string_view text) {
        for (char c : text) {
            if (static_cast<unsigned char>(c) >= 0x80)
                throw "version resource texts are ASCII";
            Word(static_cast<unsigned char>(c));
        }
        Word(0);
    }
    // Header and key of a block; the value follows. Returns where the block began.
    constexpr std::size_t Begin(std::string_view key, std::size_t valueLength, WORD type) {
        Align();
        const std::size_t start = m_bytes.size();
        Word(0); // wLength, set by End
        Word(static_cast<std::uint32_t>(valueLength));
        Word(type);
        Text(key);
        Align();
        return start;
    }
    constexpr void End(std::size_t start) {
        const std::size_t length = m_bytes.size() - start;
        if (length > 0xFFFF)
            throw "version resource block too long";
        m_bytes[start] = static_cast<std::uint8_t>(length & 0xFF);
        m_bytes[start + 1] = static_cast<std::uint8_t>(length >> 8);
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

constexpr DWORD HighLow(WORD high, WORD low) {
    return (DWORD{high} << 16) | low;
}

constexpr char HexDigit(unsigned value) {
    return static_cast<char>(value < 10 ? '0' + value : 'a' + (value - 10));
}

// "040904e4": language then code page, four lower-case hexadecimal digits each.
constexpr std::array<char, 8> StringTableKey(VersionTranslation translation) {
    const DWORD value = HighLow(translation.language, translation.codePage);
    std::array<char, 8> key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = HexDigit((value >> (28 - 4 * i)) & 0xF);
    return key;
}

constexpr WORD kBinary = 0;
constexpr WORD kText = 1;

} // namespace detail

constexpr std::vector<std::uint8_t> BuildVersionResource(const VersionResourceData& data) {
    detail::VersionBlockWriter out;
    const std::size_t root =
        out.Begin("VS_VERSION_INFO", sizeof(VS_FIXEDFILEINFO), detail::kBinary);
    // One type for all: Windows's VS_* constants are longs.
    for (DWORD value : std::initializer_list<DWORD>{VS_FFI_SIGNATURE, VS_FFI_STRUCVERSION,
          detail::HighLow(data.fileVersion.major, data.fileVersion.minor),
          detail::HighLow(data.fileVersion.service, data.fileVersion.build),
          detail::HighLow(data.productVersion.major, data.productVersion.minor),
          detail::HighLow(data.productVersion.service, data.productVersion.build),
          VS_FFI_FILEFLAGSMASK, DWORD{0}, VOS_NT_WINDOWS32, VFT_DLL, DWORD{0}, DWORD{0}, DWORD{0}})
        out.Dword(value);

    const std::size_t stringInfo = out.Begin("StringFileInfo", 0, detail::kText);
    const auto tableKey = detail::StringTableKey(data.stringTable);
    const std::size_t table =
        out.Begin(std::string_view(tableKey.data(), tableKey.size()), 0, detail::kText);
    for (const VersionString& entry : data.strings) {
        const std::size_t text = out.Begin(entry.key, entry.value.size() + 1, detail::kText);
        out.Text(entry.value);
        out.End(text);
    }
    out.End(table);
    out.End(stringInfo);

    const std::size_t varInfo = out.Begin("VarFileInfo", 0, detail::kText);
    const std::size_t var =
        out.Begin("Translation", data.translations.size() * sizeof(DWORD), detail::kBinary);
    for (const VersionTranslation& translation : data.translations)
        out.Dword(detail::HighLow(translation.codePage, translation.language));
    out.End(var);
    out.End(varInfo);
    out.End(root);
    return out.Take();
}

} // namespace eovrn
