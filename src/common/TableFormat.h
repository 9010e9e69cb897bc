// TableFormat.h - printf formatting of texts whose format is not a literal: the
// string table's messages and titles. The compiler cannot check such a format against
// its arguments; these two functions are the only places that tell it not to try.
#pragma once

#include <cstdarg>
#include <cstddef>

// std::snprintf with `format`; the count it gives back.
int FormatTableText(char* buffer, std::size_t size, const char* format, ...);
// std::vsnprintf with `format`; the count it gives back.
int FormatTableTextV(char* buffer, std::size_t size, const char* format, va_list args);
