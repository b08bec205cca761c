/*
 * Checks that the user id and the creation day are made on the first request and read back from
 * the save after that. Each test makes its own TempSave, calls UserIdentity, then compares the
 * answer with the text found in save.store under the matching key. The stored text is therefore
 * fixed by these tests as much as the returned values are.
 */
#include "game/core/persistence/UserIdentity.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/game/core/TempSave.h"

namespace Duvevidi {
namespace {

using namespace std::chrono;

sys_days Day(int y, unsigned m, unsigned d) { return sys_days{year{y} / month{m} / day{d}}; }

TEST(UserIdentity, UserIdIsEightDigitsFromZeroToEightMadeOnceAndKept) {
    testing::TempSave save;
    engine::Random::Seed(7);
    std::set<char> digits;
    for (int i = 0; i < 50; ++i) {
        // Deleting the key forces a new id in each round. Fifty ids of eight digits are 400 draws,
        // plenty for all nine digits to turn up.
        save.store.DeleteKey(UserIdentity::UserIdKey);
        const std::string id = UserIdentity::GetUserId();
        ASSERT_EQ(id.size(), 8u);
        for (char c : id) ASSERT_TRUE(c >= '0' && c <= '8') << id;
        digits.insert(id.begin(), id.end());
        EXPECT_EQ(save.store.GetString(UserIdentity::UserIdKey), id);
        EXPECT_EQ(UserIdentity::GetUserId(), id);  // the stored one from now on
    }
    EXPECT_EQ(digits.size(), 9u);  // 0 and 8 both come out
}

TEST(UserIdentity, CreationDayIsTodayInUtcStoredOnFirstRequestThenReadBack) {
    testing::TempSave save;
    // One minute before midnight on a leap day: rounding up to the next day would give 1 March.
    const TimeSpanData first = UserIdentity::GetUserCreated(Day(2024, 2, 29) + hours(23) + minutes(59));
    EXPECT_EQ(first, (TimeSpanData{2024, 2, 29}));
    EXPECT_EQ(save.store.GetString(UserIdentity::UserCreatedKey), R"({"year":2024,"month":2,"day":29})");
    EXPECT_EQ(UserIdentity::GetUserCreated(Day(2025, 1, 1)), first);
}

TEST(UserIdentity, UnreadableCreationDayIsMadeAgainAndTheOldTextKeptAside) {
    testing::TempSave save;
    // Well-formed JSON, but the year is text, so no day can be made from it.
    save.store.SetString(UserIdentity::UserCreatedKey, R"({"year":"soon","month":1,"day":1})");
    engine::LogCapture log;
    EXPECT_EQ(UserIdentity::GetUserCreated(Day(2024, 5, 6)), (TimeSpanData{2024, 5, 6}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UserCreated2"), 1);
    EXPECT_EQ(save.store.GetString(UserIdentity::UserCreatedKey), R"({"year":2024,"month":5,"day":6})");
    const auto files = save.SideFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files.begin()->first.starts_with("UserCreated2-"));
    EXPECT_EQ(files.begin()->second, R"({"year":"soon","month":1,"day":1})");
}

}  // namespace
}  // namespace Duvevidi
