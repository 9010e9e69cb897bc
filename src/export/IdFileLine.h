// IdFileLine.h - one line of the ID file, the host's list of the aspects to export.
#pragma once

#include "platform/WinTypes.h"

#include <string>

// Splits a line of up to five comma-separated fields: EO name, EO name category,
// aspect description, a number, the aspect's instance id. Double quotes protect
// commas and are taken off the ends of a field; "" inside the three texts stands
// for one quote. Missing fields stay empty or 0, as does a number without digits.
// FALSE at the sixth field, with the fields read so far set.
BOOL ParseIdFileLine(const std::string& line, std::string& eoName, std::string& eoNameCategory,
                     std::string& aspectDescription, LONG& number, LONG& aspInstId);
