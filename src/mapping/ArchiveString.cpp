// ArchiveString.cpp - the archive's byte form, field by field.
#include "mapping/ArchiveString.h"

// Turns numbers and strings into a flat run of bytes and back, each object working in one
// direction. Storing appends to m_bytes through PutLittleEndian; loading reads through the m_input
// view and moves m_nPosition forward field by field. The bytes carry no field tags, so fields have
// to be loaded in the order and with the types they were stored in, and ExpectEnd belongs after
// the last one.
CArchive::CArchive(std::string fileName) : m_bStoring(true), m_strFileName(std::move(fileName)) {}

// m_input views the archive's own m_bytes, so m_bytes has to stay declared before it: members are
// initialised in declaration order.
CArchive::CArchive(std::string fileName, std::vector<std::uint8_t> content)
    : m_bStoring(false), m_strFileName(std::move(fileName)), m_bytes(std::move(content)),
      m_input(m_bytes) {}

CArchive::CArchive(std::string fileName, std::span<const std::uint8_t> content)
    : m_bStoring(false), m_strFileName(std::move(fileName)), m_input(content) {}

void CArchive::PutLittleEndian(std::uint32_t value, std::size_t size) {
    platform::AppendLittleEndian(m_bytes, value, size);
}

CArchive& CArchive::operator<<(std::uint16_t value) {
    PutLittleEndian(value, 2);
    return *this;
}

CArchive& CArchive::operator<<(std::int32_t value) {
    PutLittleEndian(static_cast<std::uint32_t>(value), 4);
    return *this;
}

CArchive& CArchive::operator<<(const std::string& text) {
    const std::size_t length = text.size();
    if (length <= kLongestByteLength) {
        PutLittleEndian(static_cast<std::uint32_t>(length), 1);
    } else if (length <= kLongestWordLength) {
        PutLittleEndian(kWidePrefix, 1);
        PutLittleEndian(static_cast<std::uint32_t>(length), 2);
    } else {
        // As 16-bit lengths, 65534 and 65535 would read back as the two markers, so they take this
        // form too: 65534 becomes FF, FF FF, FE FF 00 00.
        PutLittleEndian(kWidePrefix, 1);
        PutLittleEndian(kLongPrefix, 2);
        PutLittleEndian(static_cast<std::uint32_t>(length), 4);
    }
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

CArchive& CArchive::operator>>(std::string& text) {
    std::string_view characters;
    *this >> characters;
    text.assign(characters);
    return *this;
}

void CArchive::ThrowEndOfFile() const {
    throw CArchiveException(CArchiveException::endOfFile, m_strFileName);
}

std::size_t CArchive::TakeWideLength() {
    const std::size_t length = TakeLittleEndian(2);
    if (length == kUnicodeMarker) {
        // The framework marks wide-character strings so; this form has none.
        throw CArchiveException(CArchiveException::badLength, m_strFileName);
    }
    return length == kLongPrefix ? TakeLittleEndian(4) : length;
}

void CArchive::ExpectEnd() const {
    if (m_nPosition != m_input.size()) {
        throw CArchiveException(CArchiveException::trailingData, m_strFileName);
    }
}
