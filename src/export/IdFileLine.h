// IdFileLine.h - one line of the ID file, the host's list of the aspects to export.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// Splits a line of up to five comma-separated fields: EO name, EO name category,
// aspect description, a number, the aspect's instance id. Double quotes protect
// commas and are taken off the ends of a field; "" inside the three texts stands
// for one quote. Missing fields stay empty or 0, as does a number without digits.
// FALSE at the sixth field, with the fields read so far set.
BOOL ParseIdFileLine(const std::string& line, std::string& eoName, std::string& eoNameCategory,
                     std::string& aspectDescription, LONG& number, LONG& aspInstId);

// The lines of the ID file's content, each without its line end (LF, or CR LF as a
// text-mode read leaves it); a last line without a line end counts as well.
std::vector<std::string> IdFileLines(const std::vector<std::uint8_t>& content);
