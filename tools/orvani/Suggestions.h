// Suggestions.h - "did you mean": the known words closest to a mistyped one, as git
// offers them for a mistyped command.
#pragma once

#include <string>
#include <vector>

// The candidates within a few typing mistakes of `word` (a letter wrong, missing,
// extra, or two swapped; case does not count), and those that begin with it; the
// closest first, at most three.
std::vector<std::string> Closest(const std::string& word,
                                 const std::vector<std::string>& candidates);

// " Did you mean X?" or " Did you mean one of X, Y?"; empty when nothing is close.
std::string DidYouMean(const std::string& word, const std::vector<std::string>& candidates);
