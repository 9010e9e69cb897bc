// WideText.cpp - Windows-1252 text to UTF-16 and back, by the system's code page tables.
#include "platform/win32/WideText.h"

#include "platform/WinTypes.h"

namespace platform::win32 {
namespace {

// The library's text is Windows-1252 whatever the ANSI code page of the process.
constexpr UINT kCodePage = 1252;

} // namespace

std::wstring WideFromCp1252(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(kCodePage, 0, text.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(kCodePage, 0, text.data(), size, wide.data(),
                        static_cast<int>(wide.size()));
    return wide;
}

std::string Cp1252FromWide(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    // No best fit: a character Windows-1252 lacks is not quietly made another one.
    const DWORD flags = WC_NO_BEST_FIT_CHARS;
    const int size = static_cast<int>(text.size());
    std::string narrow(static_cast<std::size_t>(WideCharToMultiByte(
                           kCodePage, flags, text.data(), size, nullptr, 0, "?", nullptr)),
                       '\0');
    WideCharToMultiByte(kCodePage, flags, text.data(), size, narrow.data(),
                        static_cast<int>(narrow.size()), "?", nullptr);
    return narrow;
}

} // namespace platform::win32
