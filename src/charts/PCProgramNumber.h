// PCProgramNumber.h - the PC program a circuit is inserted in, from the program item
// its mapping record keeps.
#pragma once

#include <cstdint>
#include <string>

// The digit after "PC" when a point follows it (PC1.2 is program 1), else the two
// characters after "PC" (PC12); 0 without digits.
std::int16_t PCProgramNumber(const std::string& progItem);
