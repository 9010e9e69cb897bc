// DesignationPattern.cpp - matching designations against "%" patterns.
#include "DesignationPattern.h"

namespace tarnway {

// Greedy matching with one back-tracking point, the last "%" seen: on a mismatch
// that "%" swallows one more character and matching goes on after it.
bool MatchesPattern(std::string_view text, std::string_view pattern) {
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '%') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '%') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<std::string> SplitPatterns(std::string_view patterns) {
    std::vector<std::string> parts;
    while (!patterns.empty()) {
        const std::size_t comma = patterns.find(',');
        const std::string_view part = patterns.substr(0, comma);
        if (!part.empty()) {
            parts.emplace_back(part);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        patterns.remove_prefix(comma + 1);
    }
    return parts;
}

} // namespace tarnway
