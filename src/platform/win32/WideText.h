// WideText.h - the library's Windows-1252 text as the UTF-16 text COM speaks.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring WideFromCp1252(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string Cp1252FromWide(std::wstring_view text);

} // namespace platform::win32
