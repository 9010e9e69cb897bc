// IdFileLine.cpp - the ID file's lines and the splitter of each.
#include "export/IdFileLine.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kMaxFields = 5;
constexpr const char* kBlanks = " \t\r\n\v\f";

void Trim(std::string& text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(kBlanks) + 1);
    text.erase(0, first);
}

// The comma that ended the field and the quotes around it become blanks, then the
// blanks go.
void TidyField(std::string& field) {
    if (!field.empty() && field.back() == ',') {
        field.back() = ' ';
    }
    Trim(field);
    if (!field.empty() && field.front() == '"') {
        field.front() = ' ';
    }
    if (!field.empty() && field.back() == '"') {
        field.back() = ' ';
    }
    Trim(field);
}

std::string UndoubledQuotes(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        text += field[i];
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') {
            ++i;
        }
    }
    return text;
}

// A decimal number as atol reads one: leading blanks, a sign, the digits up to the
// first other character; no digits give 0. Too many digits stop at the long's limit.
LONG DecimalNumber(const std::string& field) {
    std::size_t i = field.find_first_not_of(kBlanks);
    if (i == std::string::npos) {
        return 0;
    }
    const bool negative = field[i] == '-';
    if (field[i] == '-' || field[i] == '+') {
        ++i;
    }
    constexpr long long kMax = std::numeric_limits<LONG>::max();
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = std::min(value * 10 + (field[i] - '0'), kMax + 1);
    }
    return static_cast<LONG>(negative ? -value : std::min(value, kMax));
}

} // namespace

BOOL ParseIdFileLine(const std::string& line, std::string& eoName, std::string& eoNameCategory,
                     std::string& aspectDescription, LONG& number, LONG& aspInstId) {
    eoName.clear();
    eoNameCategory.clear();
    aspectDescription.clear();
    number = 0;
    aspInstId = 0;
    std::string* const texts[] = {&eoName, &eoNameCategory, &aspectDescription};
    LONG* const numbers[] = {&number, &aspInstId};

    bool inQuotes = false;
    int fieldNumber = 0;
    std::string field;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        field += c;
        if (c == '"') {
            inQuotes = !inQuotes;
        }
        if (!(c == ',' && !inQuotes) && i + 1 < line.size()) {
            continue;
        }
        TidyField(field);
        if (++fieldNumber > kMaxFields) {
            return FALSE;
        }
        if (fieldNumber <= 3) {
            *texts[fieldNumber - 1] = UndoubledQuotes(field);
        } else {
            *numbers[fieldNumber - 4] = DecimalNumber(field);
        }
        field.clear();
    }
    return TRUE;
}
