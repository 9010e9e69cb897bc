// PCProgramNumber.cpp - the PC program number of a program item.
#include "charts/PCProgramNumber.h"

#include <cctype>

std::int16_t PCProgramNumber(const std::string& progItem) {
    const std::size_t length = progItem.size() > 3 && progItem[3] == '.' ? 1 : 2;
    // The size test keeps substr from throwing on a text shorter than two characters; "PC1" yields
    // just "1".
    const std::string digits = progItem.size() > 2 ? progItem.substr(2, length) : std::string();
    std::int16_t number = 0;
    for (const char c : digits) {
        // Stops at the first other character, so "PC1A" gives 1.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            break;
        }
        number = static_cast<std::int16_t>(number * 10 + (c - '0'));
    }
    return number;
}
