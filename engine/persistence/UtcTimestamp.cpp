/*
 * Breaks the time into UTC fields and prints them at fixed width in whole seconds, so two times
 * within the same second can give the same text.
 */
#include "engine/persistence/UtcTimestamp.h"

#include <ctime>

namespace engine {

std::string UtcTimestamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace engine
