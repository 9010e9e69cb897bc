// MapText.cpp - the map text form: the mapping records with their numbers as decimal
// strings, each record closed by a "\r\n" string, all in the archive string form.
#include "mapping/MapText.h"

#include "mapping/ArchiveString.h"
#include "mapping/VRNIMapping.h"

#include <algorithm>
#include <limits>

namespace maptext {

namespace {

// Stands as a string of its own after the record count and after each record. A list of one record
// is ten strings: "1", the separator, three numbers, four names, the separator.
const std::string kSeparator = "\r\n";

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::int32_t LoadNumber(CArchive& ar) {
    std::string text;
    ar >> text;
    return TextNumber(text);
}

void SkipSeparator(CArchive& ar) {
    std::string separator;
    ar >> separator; // taken as it comes, like the form's first readers did
}

} // namespace

std::string NumberText(std::int32_t value) {
    return std::to_string(value);
}

// Never fails: text without leading digits gives 0. " -12x" gives -12, and "--5" gives 0, since
// one sign at most is taken.
std::int32_t TextNumber(const std::string& text) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    std::size_t at = 0;
    while (at < text.size() && IsWhiteSpace(text[at])) {
        ++at;
    }
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    std::int64_t magnitude = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        // Held at 2147483648, one above the highest value, so a long row of digits cannot overflow
        // the 64-bit product while "-2147483648" still comes out exactly. Without a minus sign the
        // clamp below brings the same magnitude to 2147483647.
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), highest + 1);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

} // namespace maptext

// Both branches must name the fields in the same order, as nothing in the form labels them.
// Loading appends to m_ConvertList without clearing it, so the caller starts with an empty list,
// and empties it again when a read throws midway.
void CVRNIMapping::SerializeText(CArchive& ar) {
    using maptext::NumberText;
    if (ar.IsStoring()) {
        ar << NumberText(static_cast<std::int32_t>(m_ConvertList.size())) << maptext::kSeparator;
        for (const auto& record : m_ConvertList) {
            ar << NumberText(record->m_lAspTypeId) << NumberText(record->m_lAspTypeNo)
               << NumberText(record->m_lAspInstId);
            ar << record->m_strName << record->m_strNodeName << record->m_strPCProgItem
               << record->m_strInstanceName << maptext::kSeparator;
        }
    } else {
        const std::int32_t count = maptext::LoadNumber(ar);
        maptext::SkipSeparator(ar);
        // A count that is zero, negative or not a number reads no records.
        for (std::int32_t i = 0; i < count; ++i) {
            auto record = std::make_unique<CMapParam>();
            record->m_lAspTypeId = maptext::LoadNumber(ar);
            record->m_lAspTypeNo = maptext::LoadNumber(ar);
            record->m_lAspInstId = maptext::LoadNumber(ar);
            ar >> record->m_strName >> record->m_strNodeName >> record->m_strPCProgItem >>
                record->m_strInstanceName;
            maptext::SkipSeparator(ar);
            // Appended once its closing separator is taken, so a read that throws leaves no
            // half-filled record in the list.
            m_ConvertList.push_back(std::move(record));
        }
    }
}
