// StringResources.h - every text of the string table with its id, found by probing
// each id up to the highest worth probing (every range of the table lies below it).
#pragma once

#include "common/StringTable.h"

#include <vector>

struct StringResource {
    unsigned id;
    const char* text;
};

inline std::vector<StringResource> AllStringResources() {
    constexpr unsigned kLastProbedId = 0x1FFFF;
    std::vector<StringResource> found;
    for (unsigned id = 0; id <= kLastProbedId; ++id) {
        if (const char* text = eovrn::FindStringResource(id)) {
            found.push_back({id, text});
        }
    }
    return found;
}
