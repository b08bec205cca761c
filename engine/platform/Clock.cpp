/*
 * Converts dates to and from text and supplies today's, from a shared override if one is set,
 * otherwise from the system clock.
 */
#include "engine/platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {
std::optional<CalendarDate>& Fixed() {
    static std::optional<CalendarDate> fixed;
    return fixed;
}
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

std::string CalendarDate::ToString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::optional<CalendarDate> CalendarDate::Parse(const std::string& text) {
    CalendarDate d;
    char tail = 0;
    // The %c matches only when text is left after the day: "2024-1-055" has ten characters but
    // yields four fields and is refused.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &d.year, &d.month, &d.day, &tail) != 3)
        return std::nullopt;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1970 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
    // February gains a day in leap years: 29 in 2000, 28 in 2100.
    int last = days[d.month - 1] + (d.month == 2 && IsLeap(d.year) ? 1 : 0);
    if (d.day > last) return std::nullopt;
    return d;
}

CalendarDate Clock::TodayUtc() {
    if (Fixed()) return *Fixed();
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
}

void Clock::FixToday(std::optional<CalendarDate> date) { Fixed() = date; }

}  // namespace engine
