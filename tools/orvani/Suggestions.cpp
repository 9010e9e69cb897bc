// Suggestions.cpp - the optimal string alignment distance between words.
#include "Suggestions.h"

#include "platform/AsciiText.h"

#include <algorithm>

namespace {

// Edits (insert, delete, replace, swap two neighbours) from `a` to `b`.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    // d[i][j] is the cost of turning the first i characters of a into the first j of b. The extra
    // row and column stand for empty prefixes, whose cost is the length of the other side.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Two swapped neighbours cost one edit instead of two: for "ab" and "ba", d[2][2]
            // drops from 2 to d[0][0] + 1 = 1. The bounds on i and j keep the indexes from going
            // below zero.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

std::vector<std::string> Closest(const std::string& word,
                                 const std::vector<std::string>& candidates) {
    const std::string key = platform::AsciiUpperCase(word);
    // A short word may miss one letter, a longer one a letter in three.
    const std::size_t allowed = std::max<std::size_t>(1, key.size() / 3);
    std::vector<std::pair<std::size_t, std::string>> close;
    for (const auto& candidate : candidates) {
        const std::string other = platform::AsciiUpperCase(candidate);
        const std::size_t distance = EditDistance(key, other);
        // The prefix rule catches abbreviations that are too far off by distance: "li" against
        // "list" is 2 edits with 1 allowed, yet is kept. One letter is too little for it.
        if (distance <= allowed || (key.size() >= 2 && other.rfind(key, 0) == 0)) {
            close.emplace_back(distance, candidate);
        }
    }
    // Stable, so candidates at equal distance keep the order in which the caller gave them.
    std::stable_sort(close.begin(), close.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> words;
    for (const auto& entry : close) {
        // Duplicates are dropped before they count towards the three. The comparison uses the
        // original spelling, so names that differ only in case both stay.
        if (words.size() < 3 &&
            std::find(words.begin(), words.end(), entry.second) == words.end()) {
            words.push_back(entry.second);
        }
    }
    return words;
}

// The leading space lets a caller append the result straight to a message; with nothing close it
// is empty and the message stays unchanged.
std::string DidYouMean(const std::string& word, const std::vector<std::string>& candidates) {
    const auto words = Closest(word, candidates);
    if (words.empty()) {
        return {};
    }
    if (words.size() == 1) {
        return " Did you mean '" + words.front() + "'?";
    }
    std::string list;
    for (const auto& candidate : words) {
        list += (list.empty() ? "'" : ", '") + candidate + "'";
    }
    return " Did you mean one of " + list + "?";
}
