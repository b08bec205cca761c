/*
 * Both getters look in the settings store first and save what they make before returning it, so
 * later calls give the same answer. The id is stored as plain text, the date as a JSON record.
 */
#include "game/core/persistence/UserIdentity.h"

#include "engine/core/Random.h"
#include "engine/persistence/Prefs.h"
#include "game/core/persistence/StoredRecords.h"

namespace Duvevidi {
namespace {

constexpr int kUserIdDigits = 8;

}  // namespace

TimeSpanData TimeSpanData::UtcDateOf(std::chrono::system_clock::time_point when) {
    // Rounds down to the start of the UTC day: 23:59 on 31 January 2024 gives 2024, 1, 31.
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(when)};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::string UserIdentity::GetUserId() {
    if (engine::Prefs::HasKey(UserIdKey)) return engine::Prefs::GetString(UserIdKey);
    std::string id;
    // Built as text, so leading zeros survive and the length is fixed.
    for (int i = 0; i < kUserIdDigits; ++i) id += static_cast<char>('0' + engine::Random::Range(0, 9));
    engine::Prefs::SetString(UserIdKey, id);
    return id;
}

TimeSpanData UserIdentity::GetUserCreated(std::chrono::system_clock::time_point now) {
    TimeSpanData created;
    if (StoredRecords::Read(UserCreatedKey, created)) return created;
    created = TimeSpanData::UtcDateOf(now);
    StoredRecords::Write(UserCreatedKey, created);
    return created;
}

}  // namespace Duvevidi
