#pragma once
// Who the player is to the analytics services: a random id and the day the player was first
// seen, both made on the first request and kept in the settings store for good.
#include <chrono>
#include <string>

namespace Duvevidi {

// A calendar day as stored under "UserCreated2": {"year":2024,"month":1,"day":31}.
struct TimeSpanData {
    int year = 0;
    int month = 0;
    int day = 0;

    template <class V> void Visit(V& v) {
        v("year", year);
        v("month", month);
        v("day", day);
    }
    bool operator==(const TimeSpanData&) const = default;

    static TimeSpanData UtcDateOf(std::chrono::system_clock::time_point when);
};

class UserIdentity {
public:
    static constexpr const char* UserIdKey = "UserID";
    static constexpr const char* UserCreatedKey = "UserCreated2";

    // Eight digits, each 0 to 8, drawn from the game's generator the first time.
    static std::string GetUserId();
    // Today's UTC date the first time (also when the stored one cannot be read).
    static TimeSpanData GetUserCreated(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
};

}  // namespace Duvevidi
