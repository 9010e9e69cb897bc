// TimeText.cpp - the 24-character asctime form of a time, the same in every locale.
//
// Logs are read by service engineers and compared between hosts, so the day and
// month names are the English three-letter ones whatever locale the host process
// set; strftime's %a and %b would follow the locale.
#include "platform/Environment.h"

#include <array>
#include <cstdio>

namespace platform {

std::string AsctimeText(const std::tm& time) {
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed",
                                                         "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto day = static_cast<std::size_t>(time.tm_wday) % kDays.size();
    const auto month = static_cast<std::size_t>(time.tm_mon) % kMonths.size();
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d", kDays[day], kMonths[month],
                  time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, time.tm_year + 1900);
    return text;
}

} // namespace platform
