#pragma once
// Today's date as the game sees it: the system's UTC date, or a fixed one (headless runs and
// replays fix it so they repeat exactly).
#include <optional>
#include <string>

namespace engine {

struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
    std::string ToString() const;  // YYYY-MM-DD
    static std::optional<CalendarDate> Parse(const std::string& text);
};

class Clock {
public:
    static CalendarDate TodayUtc();
    static void FixToday(std::optional<CalendarDate> date);
};

}  // namespace engine
