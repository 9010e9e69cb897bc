// ArchiveString.cpp - the archive's byte form, field by field.
#include "mapping/ArchiveString.h"

#include "platform/LittleEndian.h"

namespace {

constexpr std::uint8_t kWidePrefix = 0xFF;         // a 16-bit length follows
constexpr std::uint16_t kLongPrefix = 0xFFFF;      // after 0xFF: a 32-bit length follows
constexpr std::uint16_t kUnicodeMarker = 0xFFFE;   // after 0xFF: never written here
constexpr std::size_t kLongestByteLength = 0xFE;   // 254
constexpr std::size_t kLongestWordLength = 0xFFFD; // 65533

} // namespace

CArchive::CArchive(std::string fileName) : m_bStoring(true), m_strFileName(std::move(fileName)) {}

CArchive::CArchive(std::string fileName, std::vector<std::uint8_t> content)
    : m_bStoring(false), m_strFileName(std::move(fileName)), m_bytes(std::move(content)) {}

void CArchive::PutLittleEndian(std::uint32_t value, std::size_t size) {
    platform::AppendLittleEndian(m_bytes, value, size);
}

const std::uint8_t* CArchive::Take(std::size_t size) {
    if (size > m_bytes.size() - m_nPosition) {
        throw CArchiveException(CArchiveException::endOfFile, m_strFileName);
    }
    const std::uint8_t* field = m_bytes.data() + m_nPosition;
    m_nPosition += size;
    return field;
}

std::uint32_t CArchive::TakeLittleEndian(std::size_t size) {
    const std::uint8_t* field = Take(size); // checked: all `size` bytes are there
    return static_cast<std::uint32_t>(*platform::ReadLittleEndian({field, size}, 0, size));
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
        PutLittleEndian(kWidePrefix, 1);
        PutLittleEndian(kLongPrefix, 2);
        PutLittleEndian(static_cast<std::uint32_t>(length), 4);
    }
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

CArchive& CArchive::operator>>(std::uint16_t& value) {
    value = static_cast<std::uint16_t>(TakeLittleEndian(2));
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& value) {
    value = static_cast<std::int32_t>(TakeLittleEndian(4));
    return *this;
}

CArchive& CArchive::operator>>(std::string& text) {
    std::size_t length = TakeLittleEndian(1);
    if (length == kWidePrefix) {
        length = TakeLittleEndian(2);
        if (length == kUnicodeMarker) {
            // The framework marks wide-character strings so; this form has none.
            throw CArchiveException(CArchiveException::badLength, m_strFileName);
        }
        if (length == kLongPrefix) {
            length = TakeLittleEndian(4);
        }
    }
    const std::uint8_t* characters = Take(length); // checked before anything is allocated
    text.assign(reinterpret_cast<const char*>(characters), length);
    return *this;
}

void CArchive::ExpectEnd() const {
    if (m_nPosition != m_bytes.size()) {
        throw CArchiveException(CArchiveException::trailingData, m_strFileName);
    }
}
