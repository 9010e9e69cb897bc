// TableFormat.cpp - printf formatting of the string table's texts.
#include "common/TableFormat.h"

#include <cstdio>

// Both functions format through vsnprintf, the variadic one by way of this one. A result of size
// or more means the text was cut; a negative one means formatting failed.
int FormatTableTextV(char* buffer, std::size_t size, const char* format, va_list args) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    return std::vsnprintf(buffer, size, format, args);
#pragma GCC diagnostic pop
}

int FormatTableText(char* buffer, std::size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int count = FormatTableTextV(buffer, size, format, args);
    va_end(args);
    return count;
}
