/*
 * Checks the arithmetic that turns a won battle into a multiplier and the multiplier into the
 * boss's final flight. The multiplier is lastForce × health × (1 + forceFromFriends × friends) +
 * 1, cut down to one decimal. Each tenth above 1 moves the landing one place further along the
 * road. The config asset itself is loaded once to check its values.
 */
#include "game/battle/BattleConfig.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/battle/FinalFlight.h"

namespace Duvevidi::Battle {
namespace {

TEST(BattleConfigTest, MultiplierIsCutDownToOneDecimal) {
    struct Case {
        float lastForce, health, fromFriends;
        int friends;
        float multiplier;
    };
    const Case cases[] = {
        {2, 0.5f, 0.1f, 4, 2.4f},   // (2 × 0.5 × 1.4 + 1) × 10 = 24
        {2, 1, 0.1f, 0, 3.0f},
        {1, 0.79f, 0, 0, 1.7f},     // 17.9 is cut down, not rounded up
        {2, 0, 0.1f, 20, 1.0f},     // no health left: the first place
        {0.5f, 1, 0.1f, 20, 2.5f},  // 0.5 × 3 + 1
    };
    for (const Case& c : cases) {
        BattleConfig config;
        config.lastForce = c.lastForce;
        config.forceFromFriends = c.fromFriends;
        BattleRestult battle{false, false, c.health, 0, 0};
        RunnerRestult run;
        run.sFriends = c.friends;
        EXPECT_FLOAT_EQ(config.GetMultiplier(battle, run), c.multiplier)
            << c.lastForce << " " << c.health << " " << c.friends;
    }
}

TEST(BattleConfigTest, GameConfigLoadsBothFighters) {
    engine::LogCapture log;
    auto* config = engine::Resources::Load<BattleConfig>("Battle/BattleConfig");
    ASSERT_TRUE(config);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_GT(config->GetPlayerParams().force, 0);
    // Frequency works as the time between punches, so the larger value makes the boss the slower
    // fighter.
    EXPECT_GT(config->GetBossParams().frequency, config->GetPlayerParams().frequency)
        << "fast tapping outpaces the boss";
}

TEST(FinalFlightTest, EndsInTheMiddleOfThePlaceOfTheMultiplier) {
    // Places one unit long, the road starting 6 units from the boss.
    EXPECT_FLOAT_EQ(FinalFlight::To(1.0f, 6, 1).distance, 6.5f);   // middle of the first place
    // (2.5 - 1) × 10 = 15 places are passed, then half a place more: 6 + 15.5 = 21.5. With places
    // two units long the same 15.5 places give 6 + 31 = 37.
    EXPECT_FLOAT_EQ(FinalFlight::To(2.5f, 6, 1).distance, 21.5f);  // middle of the sixteenth
    EXPECT_FLOAT_EQ(FinalFlight::To(2.5f, 6, 2).distance, 37.0f);
}

TEST(FinalFlightTest, TimeFollowsLengthAndHeightIsClamped) {
    struct Case {
        float distance, height, time;
    };
    // Time is distance / 20, so 45 gives 2.25. The heights fit distance / 30 held between 2 and
    // 15: 45 would give 1.5 and is raised to 2, 600 would give 20 and is cut to 15.
    const Case cases[] = {{45, 2, 2.25f}, {150, 5, 7.5f}, {600, 15, 30}};
    for (const Case& c : cases) {
        // Multiplier 1 lands half a unit into the first place, so starting the road 0.5 short
        // gives exactly the wanted distance.
        const FinalFlight flight = FinalFlight::To(1.0f, c.distance - 0.5f, 1);
        EXPECT_FLOAT_EQ(flight.distance, c.distance);
        EXPECT_FLOAT_EQ(flight.height, c.height) << c.distance;
        EXPECT_FLOAT_EQ(flight.time, c.time) << c.distance;
    }
}

}  // namespace
}  // namespace Duvevidi::Battle
