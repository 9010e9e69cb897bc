// TextLines.h - the lines of a text file's content, as a text-mode read gives them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Every line without its line end: LF, or CR LF, which a Windows text-mode read turns
// into LF. A last line without a line end counts as well; an empty content has no
// line. Other bytes, a lone CR and NUL included, stay in their line.
std::vector<std::string> TextLines(std::span<const std::uint8_t> content);

} // namespace platform
