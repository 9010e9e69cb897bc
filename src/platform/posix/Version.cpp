// Version.cpp - reading version information: the buffer that GetFileVersionInfoA
// fills and the walk of its block tree by VerQueryValueA.
//
// The buffer holds the resource followed by as much room again (and four bytes):
// VerQueryValueA writes the Windows-1252 copy of a text there, at the text's own
// offset, so the copy stays valid as long as the buffer and never overlaps
// another text's copy.
#include "platform/Version.h"

#include "platform/Codepage.h"
#include "platform/LittleEndian.h"
#include "platform/VersionFile.h"

#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kHeaderSize = 6; // wLength, wValueLength, wType
constexpr WORD kTextType = 1;

std::size_t Align4(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// The resource's bytes: as many as its root block's wLength says.
using Resource = std::span<const BYTE>;

// A word of the resource; 0, which no block accepts as its length, past its end.
WORD ReadWord(Resource bytes, std::size_t offset) {
    return static_cast<WORD>(platform::ReadLittleEndian(bytes, offset, 2).value_or(0));
}

// The room a resource of `resourceLength` bytes needs in the caller's buffer.
DWORD BufferSizeFor(std::size_t resourceLength) {
    return static_cast<DWORD>(resourceLength * 2 + 4);
}

// One block of the tree, its fields checked against the end of its parent.
struct Block {
    std::size_t offset = 0;
    std::size_t end = 0; // offset + wLength
    WORD valueLength = 0;
    WORD type = 0;
    std::u16string key;
    std::size_t valueOffset = 0;
    std::size_t childrenOffset = 0;
};

std::optional<Block> ParseBlock(Resource bytes, std::size_t offset, std::size_t limit) {
    if (offset + kHeaderSize > limit)
        return std::nullopt;
    Block block;
    block.offset = offset;
    const WORD length = ReadWord(bytes, offset);
    block.valueLength = ReadWord(bytes, offset + 2);
    block.type = ReadWord(bytes, offset + 4);
    block.end = offset + length;
    if (length < kHeaderSize || block.end > limit)
        return std::nullopt;

    std::size_t at = offset + kHeaderSize;
    for (;; at += 2) {
        if (at + 2 > block.end)
            return std::nullopt; // the key has no terminator
        const auto unit = static_cast<char16_t>(ReadWord(bytes, at));
        if (unit == 0)
            break;
        block.key += unit;
    }
    block.valueOffset = Align4(at + 2);
    const std::size_t valueBytes =
        block.type == kTextType ? std::size_t{block.valueLength} * 2 : block.valueLength;
    if (block.valueOffset + valueBytes > block.end)
        return std::nullopt;
    block.childrenOffset = Align4(block.valueOffset + valueBytes);
    return block;
}

bool KeyEquals(const std::u16string& key, std::string_view name) {
    if (key.size() != name.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char16_t a = key[i];
        const auto b = static_cast<unsigned char>(name[i]);
        const auto lowerA = a >= u'A' && a <= u'Z' ? a + (u'a' - u'A') : a;
        const auto lowerB = b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b;
        if (static_cast<unsigned>(lowerA) != static_cast<unsigned>(lowerB))
            return false;
    }
    return true;
}

std::optional<Block> FindChild(Resource bytes, const Block& parent, std::string_view name) {
    for (std::size_t at = parent.childrenOffset; at < parent.end;) {
        auto child = ParseBlock(bytes, at, parent.end);
        if (!child)
            return std::nullopt;
        if (KeyEquals(child->key, name))
            return child;
        at = Align4(child->end);
    }
    return std::nullopt;
}

// The UTF-8 form of UTF-16 units; a unit of a surrogate pair becomes '?', as
// Windows-1252 holds none of those characters anyway.
std::string Utf16ToUtf8(Resource units, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned unit = ReadWord(units, i * 2);
        if (unit < 0x80) {
            text += static_cast<char>(unit);
        } else if (unit < 0x800) {
            text += static_cast<char>(0xC0 | (unit >> 6));
            text += static_cast<char>(0x80 | (unit & 0x3F));
        } else if (unit >= 0xD800 && unit < 0xE000) {
            text += '?';
        } else {
            text += static_cast<char>(0xE0 | (unit >> 12));
            text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return text;
}

} // namespace

DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle) {
    if (handle != nullptr)
        *handle = 0;
    if (fileName == nullptr)
        return 0;
    const auto resource = platform::ReadVersionResource(fileName);
    return resource ? BufferSizeFor(resource->size()) : 0;
}

BOOL GetFileVersionInfoA(const char* fileName, DWORD /*handle*/, DWORD size, void* data) {
    if (fileName == nullptr || data == nullptr)
        return FALSE;
    const auto resource = platform::ReadVersionResource(fileName);
    if (!resource || size < BufferSizeFor(resource->size()))
        return FALSE;
    std::memcpy(data, resource->data(), resource->size());
    std::memset(static_cast<BYTE*>(data) + resource->size(), 0, size - resource->size());
    return TRUE;
}

BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length) {
    if (length != nullptr)
        *length = 0;
    if (block == nullptr || subBlock == nullptr || buffer == nullptr)
        return FALSE;
    // Windows hands the texts out in the caller's buffer, which it takes as const.
    auto* data = static_cast<BYTE*>(const_cast<void*>(block));
    const std::size_t resourceLength = ReadWord({data, 2}, 0);
    const Resource bytes{data, resourceLength};
    auto current = ParseBlock(bytes, 0, resourceLength);
    if (!current)
        return FALSE;

    std::string_view path(subBlock);
    while (!path.empty()) {
        const std::size_t separator = path.find('\\');
        const std::string_view name = path.substr(0, separator);
        path =
            separator == std::string_view::npos ? std::string_view() : path.substr(separator + 1);
        if (name.empty())
            continue;
        current = FindChild(bytes, *current, name);
        if (!current)
            return FALSE;
    }

    if (current->type != kTextType) {
        *buffer = data + current->valueOffset;
        if (length != nullptr)
            *length = current->valueLength;
        return TRUE;
    }
    const std::string text = platform::Utf8ToCp1252(
        Utf16ToUtf8(bytes.subspan(current->valueOffset), current->valueLength));
    BYTE* copy = data + resourceLength + 4 + current->valueOffset;
    std::memcpy(copy, text.data(), text.size());
    *buffer = copy;
    if (length != nullptr)
        *length = static_cast<UINT>(text.size());
    return TRUE;
}
