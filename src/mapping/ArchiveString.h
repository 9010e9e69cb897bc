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

#include <cstddef>
#include <cstdint>
#include <string>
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

    bool IsStoring() const noexcept { return m_bStoring; }
    bool IsLoading() const noexcept { return !m_bStoring; }
    const std::string& FileName() const noexcept { return m_strFileName; }
    const std::vector<std::uint8_t>& Bytes() const noexcept { return m_bytes; }

    CArchive& operator<<(std::uint16_t value);
    CArchive& operator<<(std::int32_t value);
    CArchive& operator<<(const std::string& text);

    CArchive& operator>>(std::uint16_t& value);
    CArchive& operator>>(std::int32_t& value);
    CArchive& operator>>(std::string& text);

    // Loading: the whole content has been read; anything left is not in the form.
    void ExpectEnd() const;

private:
    const std::uint8_t* Take(std::size_t size);
    std::uint32_t TakeLittleEndian(std::size_t size);
    void PutLittleEndian(std::uint32_t value, std::size_t size);

    bool m_bStoring;
    std::string m_strFileName;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_nPosition = 0; // loading: the next byte to read
};
