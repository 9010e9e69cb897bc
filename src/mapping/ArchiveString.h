// ArchiveString.h - the framework's archive: little-endian numbers and length-prefixed
// strings, stored into a byte buffer or loaded from one.
//
// The byte form is the one the mapping file and its text form share. Numbers are
// little-endian, without padding. A string is a length prefix, then its 8-bit
// characters without terminator; the prefix is one byte below 255, the byte 0xFF
// and a 16-bit length up to 65533, and from 65534 on the byte 0xFF, the 16-bit
// marker 0xFFFF and a 32-bit length. Loading treats the bytes as outside input: every
// field's size is checked against what is left before it is read, and a short or
// malformed buffer raises CArchiveException naming the file.
#pragma once

#include "platform/Exceptions.h"
#include "platform/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CArchiveException : public CException {
public:
    enum Cause {
        endOfFile,   // a field goes past the end of the bytes
        badLength,   // a length prefix no writer produces
        trailingData // bytes left over after the last record
    };
    CArchiveException(Cause cause, std::string fileName)
        : m_cause(cause), m_strFileName(std::move(fileName)) {}
    const char* ClassName() const noexcept override { return "CArchiveException"; }
    Cause GetCause() const noexcept { return m_cause; }
    const std::string& FileName() const noexcept { return m_strFileName; }

private:
    Cause m_cause;
    std::string m_strFileName;
};

class CArchive {
public:
    // A storing archive; its bytes are taken with Bytes() when everything is stored.
    explicit CArchive(std::string fileName);
    // A loading archive over the content of `fileName`.
    CArchive(std::string fileName, std::vector<std::uint8_t> content);
    // A loading archive over content the caller keeps while the archive is used.
    CArchive(std::string fileName, std::span<const std::uint8_t> content);
    // A loading archive reads through a view of its bytes, which a copy would not own.
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const noexcept { return m_bStoring; }
    bool IsLoading() const noexcept { return !m_bStoring; }
    const std::string& FileName() const noexcept { return m_strFileName; }
    const std::vector<std::uint8_t>& Bytes() const noexcept { return m_bytes; }

    CArchive& operator<<(std::uint16_t value);
    CArchive& operator<<(std::int32_t value);
    CArchive& operator<<(const std::string& text);

    // Loading reads a field at a time, each checked against what is left; inline, so
    // that a walk over a whole map's records costs a few instructions a field.
    CArchive& operator>>(std::uint16_t& value) {
        value = static_cast<std::uint16_t>(TakeLittleEndian(2));
        return *this;
    }
    CArchive& operator>>(std::int32_t& value) {
        value = static_cast<std::int32_t>(TakeLittleEndian(4));
        return *this;
    }
    CArchive& operator>>(std::string& text);
    // The string's characters where they stand in the content, without a copy.
    CArchive& operator>>(std::string_view& text) {
        std::size_t length = TakeLittleEndian(1);
        if (length == kWidePrefix) {
            length = TakeWideLength();
        }
        const std::uint8_t* characters = Take(length); // checked before anything is used
        text = {reinterpret_cast<const char*>(characters), length};
        return *this;
    }

    // Loading: where the next field starts in the content.
    std::size_t Position() const noexcept { return m_nPosition; }
    // Loading: the whole content has been read; anything left is not in the form.
    void ExpectEnd() const;

private:
    static constexpr std::uint8_t kWidePrefix = 0xFF;         // a 16-bit length follows
    static constexpr std::uint16_t kLongPrefix = 0xFFFF;      // after 0xFF: a 32-bit length
    static constexpr std::uint16_t kUnicodeMarker = 0xFFFE;   // after 0xFF: never written here
    static constexpr std::size_t kLongestByteLength = 0xFE;   // 254
    static constexpr std::size_t kLongestWordLength = 0xFFFD; // 65533

    const std::uint8_t* Take(std::size_t size) {
        if (size > m_input.size() - m_nPosition) {
            ThrowEndOfFile();
        }
        const std::uint8_t* field = m_input.data() + m_nPosition;
        m_nPosition += size;
        return field;
    }
    std::uint32_t TakeLittleEndian(std::size_t size) {
        const std::uint8_t* field = Take(size); // checked: all `size` bytes are there
        return static_cast<std::uint32_t>(*platform::ReadLittleEndian({field, size}, 0, size));
    }
    // The length after the wide prefix: 16 bits, or 32 after the long marker.
    std::size_t TakeWideLength();
    [[noreturn]] void ThrowEndOfFile() const;
    void PutLittleEndian(std::uint32_t value, std::size_t size);

    bool m_bStoring;
    std::string m_strFileName;
    std::vector<std::uint8_t> m_bytes;     // storing: what is stored; loading: owned content
    std::span<const std::uint8_t> m_input; // loading: the content read
    std::size_t m_nPosition = 0;           // loading: the next byte to read
};
