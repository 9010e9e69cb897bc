// DesignationPattern.h - the patterns with which a filter-tree request marks where
// the walk over designations starts and stops.
//
// In a pattern "%" stands for any run of characters, none included; every other
// character stands for itself, case counts. "ARD_STOPP" holds several patterns
// separated by commas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnway {

bool MatchesPattern(std::string_view text, std::string_view pattern);
std::vector<std::string> SplitPatterns(std::string_view patterns);

} // namespace tarnway
