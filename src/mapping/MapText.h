// MapText.h - numbers of the map text form: every number of the mapping file is
// stored there as a decimal string.
#pragma once

#include <cstdint>
#include <string>

namespace maptext {

std::string NumberText(std::int32_t value);

// The number a text begins with, as the C library's atol reads it: white space is
// skipped, a sign is taken, then digits up to the first other character; 0 when
// there are none. Values beyond the 32-bit range are held at its ends.
std::int32_t TextNumber(const std::string& text);

} // namespace maptext
