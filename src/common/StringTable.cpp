// StringTable.cpp - the library's string table, made from common/StringTable.def and
// searched by halves.
#include "common/StringTable.h"

#include <algorithm>
#include <iterator>

namespace eovrn {
namespace {

// Builds a constant array from the definition file, proves at compile time that its ids strictly
// ascend, and finds a text by binary search, which depends on that order.
struct StringResource {
    unsigned id;
    const char* text;
};

constexpr StringResource kStrings[] = {
#define EOVRN_STRING(name, id, text) {id, text},
#include "common/StringTable.def"
#undef EOVRN_STRING
};

constexpr bool IsSortedWithoutDuplicates() {
    for (std::size_t i = 1; i < std::size(kStrings); ++i) {
        if (kStrings[i - 1].id >= kStrings[i].id) {
            return false;
        }
    }
    return true;
}

static_assert(IsSortedWithoutDuplicates(), "string table ids must be ascending and unique");

} // namespace

const char* FindStringResource(unsigned id) {
    const auto* found = std::lower_bound(
        std::begin(kStrings), std::end(kStrings), id,
        [](const StringResource& entry, unsigned wanted) { return entry.id < wanted; });
    // The search stops at the first id not below the wanted one, so an id in a gap lands on a
    // larger neighbour and must be compared again.
    if (found == std::end(kStrings) || found->id != id) {
        return nullptr;
    }
    return found->text;
}

} // namespace eovrn
