/*
 * Writes the player's creation time as month/day/year and a 24-hour clock, with no time zone
 * conversion.
 */
#include "game/services/analytics/DefaultParams.h"

#include <cstdio>

namespace Plenko::Analytics {

std::string DefaultParams::UserCreatedText() const {
    // Rounding down keeps the time of day from going negative: one second before 1970 gives
    // 12/31/1969 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(userCreated);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{userCreated - day};
    char text[64];  // room for any value the compiler can imagine, not just real dates
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02ld:%02ld:%02ld", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}

}  // namespace Plenko::Analytics
