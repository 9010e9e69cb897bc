// TimeTextTest.cpp - the asctime form of log times, whatever the process's locale.
#include "platform/Environment.h"

#include "support/GeneratedLocale.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Builds a std::tm from calendar numbers: the year is stored from 1900 and the month from 0, so
// December 2026 becomes 126 and 11. The weekday is stored as given, with 0 for Sunday, and nothing
// checks it against the date; a new row must pass the right one.
std::tm Time(int year, int month, int day, int weekday, int hour, int minute, int second) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_wday = weekday;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

TEST(TimeText, IsTheAsctimeFormWithoutItsLineBreak) {
    struct Case {
        std::tm time;
        const char* text;
    };
    const Case cases[] = {
        {Time(2026, 12, 14, 1, 11, 52, 57), "Mon Dec 14 11:52:57 2026"},
        {Time(2027, 1, 3, 0, 0, 0, 0), "Sun Jan  3 00:00:00 2027"}, // day right-aligned
        {Time(2026, 6, 30, 2, 23, 5, 9), "Tue Jun 30 23:05:09 2026"},
        {Time(2026, 2, 5, 4, 9, 59, 59), "Thu Feb  5 09:59:59 2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::AsctimeText(c.time), c.text);
    }
}

TEST(TimeText, LocalTimeKeepsEnglishNamesUnderAnotherLocale) {
    // The object has to outlive the LocalTimeText call below, so that the text is made while the
    // other locale is in force.
    const GeneratedLocale german("de_DE");
    if (!german.Active()) {
        GTEST_SKIP() << "no locale other than C can be made on this machine";
    }
    const std::string text = platform::LocalTimeText();
    // The clock decides the text, so only its shape is checked: 3 + 1 + 3 + 1 + 2 + 1 + 8 + 1 + 4
    // = 24 characters, with no line break at the end.
    EXPECT_EQ(text.size(), 24u) << text;
    EXPECT_TRUE(std::regex_match(text, std::regex("(Sun|Mon|Tue|Wed|Thu|Fri|Sat) "
                                                  "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|"
                                                  "Dec) [ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6]["
                                                  "0-9] [0-9]{4}")))
        << text;
}

} // namespace
