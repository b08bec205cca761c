/*
 * Steps a boss fight frame by frame and checks the results it publishes: when a punch counts, how
 * health falls and when the battle is decided. The tests set the timing and forces before calling
 * Begin, then run frames with or without taps and read what has gathered in `results`. A boss
 * start far in the future leaves only the player's punches to count, and a run without taps leaves
 * only the boss's. The last test uses the prefab's own numbers instead and plays whole battles to
 * the end.
 */
#include "game/battle/ZorvoBattleManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "tests/game/battle/BattleFixture.h"

namespace Duvevidi::Battle::testing {
namespace {

class FightTest : public BattleTest {
protected:
    // Taps for `seconds`, every frame or once per cooldown; the boss does not punch meanwhile.
    int PunchesLanded(float seconds, bool everyFrame) {
        // The longest run here is 3.6 s (force 0.1, twelve slots of 0.3 s), so each result counted
        // belongs to the player.
        battle->startFightTime = 100;
        Begin();
        // Starts with the cooldown already elapsed, so the first frame taps in both modes.
        float sinceTap = config.playerPatams.frequency;
        for (float t = 0; t < seconds; t += kDt) {
            const bool tap = everyFrame || sinceTap >= config.playerPatams.frequency;
            if (tap) sinceTap = 0;
            Frame(tap);
            sinceTap += kDt;
        }
        return static_cast<int>(results.size());
    }
};

TEST_F(FightTest, TapsFasterThanTheCooldownAreLost) {
    EXPECT_EQ(PunchesLanded(0.6f, true), 3) << "at 0, 0.25 and 0.5 s";
}

// `lastPunch` is the punch at which taking `force` from 1 again and again first reaches zero or
// less. It need not equal 1 / force: 0.25 is exact and takes 4, while 0.2 takes 6.
struct HealthCase {
    float force;
    int lastPunch;
};

class HealthTest : public FightTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthTest, HealthRunsDownByRepeatedSubtraction) {
    const HealthCase c = GetParam();
    config.playerPatams.force = c.force;
    // A slot of 0.3 s is longer than the 0.25 s cooldown, and the two extra slots make sure that
    // taps still arrive after the deciding punch.
    PunchesLanded(0.3f * static_cast<float>(c.lastPunch + 2), false);
    ASSERT_EQ(static_cast<int>(results.size()), c.lastPunch) << "taps after the last punch do nothing";
    for (int i = 0; i + 1 < c.lastPunch; ++i) EXPECT_GT(results[i].enemyHealt01, 0) << "punch " << i + 1;
    EXPECT_EQ(results.back().enemyHealt01, 0);
    EXPECT_FALSE(results.back().isWin) << "the win comes after the flight";
    EXPECT_TRUE(battle->isFinished);
}

// With 0.2 the fifth punch leaves a tiny positive remainder in single precision.
INSTANTIATE_TEST_SUITE_P(Forces, HealthTest,
                         ::testing::Values(HealthCase{0.25f, 4}, HealthCase{0.2f, 6}, HealthCase{0.1f, 10}));

TEST_F(FightTest, BattleStartSwitchesPhysicsOnAndTheFirstTapPunchesAtOnce) {
    // Switched off first, so that the value read after Begin can only come from Begin.
    engine::Physics::autoSimulation(false);
    Begin();
    EXPECT_TRUE(engine::Physics::autoSimulation());
    // Steps of 0.1 from x1.0 to x100.0 with both ends counted give 99 / 0.1 + 1 = 991.
    EXPECT_EQ(finalRoad->count, 991.0f) << "places up to x 100.0";
    Frame(true);
    ASSERT_EQ(results.size(), 1u) << "before the boss's first punch";
    EXPECT_FLOAT_EQ(results[0].enemyHealt01, 0.75f);
    EXPECT_EQ(results[0].mainHealt01, 1);
    EXPECT_EQ(VibrationsOf(vibrate.lightClicks), 1);
}

TEST_F(FightTest, TheBossPunchesOnItsRhythm) {
    battle->startFightTime = 1;
    Begin();
    RunUntil([&] { return results.size() == 3; }, 5);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_NEAR(engine::Time::time(), 3.0f, 2 * kDt) << "at 1, 2 and 3 s";
    EXPECT_FLOAT_EQ(results[2].mainHealt01, 1 - 3 * 0.15f);
    EXPECT_EQ(results[2].enemyHealt01, 1);
}

TEST_F(FightTest, TheBossesLastPunchLosesTheBattleAndBreaksTheRunnerWhenItLands) {
    battle->startFightTime = 0.5f;
    config.bossParams.force = 0.2f;
    Begin();
    // One boss punch of 0.2 takes this to -0.05, so the first punch decides the battle and also
    // shows the clamp at 0.
    battle->battleRestult.mainHealt01 = 0.15f;
    engine::Physics::autoSimulation(false);
    RunUntil([&] { return !results.empty(); }, 2);
    // The deciding punch publishes twice: the new health with `isLost` still false, then the loss
    // itself.
    ASSERT_EQ(results.size(), 2u) << "in the same frame";
    EXPECT_EQ(results[0].mainHealt01, 0) << "-0.05 shows as 0";
    EXPECT_FALSE(results[0].isLost);
    EXPECT_EQ(results[1].mainHealt01, 0);
    EXPECT_TRUE(results[1].isLost);
    EXPECT_TRUE(engine::Physics::autoSimulation());
    EXPECT_EQ(VibrationsOf(vibrate.strongClicks), 1);
    EXPECT_EQ(fighter->destroyed, 0) << "not before the punch lands";

    Frame(true);
    EXPECT_EQ(results.size(), 2u) << "taps do nothing once the battle is decided";
    EXPECT_TRUE(RunUntil([&] { return fighter->destroyed == 1; }, 3));
    // Longer than the boss's one-second rhythm, so a further punch or a second break would show
    // up.
    RunUntil([] { return false; }, 1.5f);
    EXPECT_EQ(fighter->destroyed, 1);
    EXPECT_EQ(results.size(), 2u) << "the boss's routine has ended";
}

TEST_F(FightTest, TheGamesNumbersRewardFastTappingAndPunishSlowTapping) {
    for (auto [tapEvery, wins] : {std::pair{0.1f, true}, std::pair{1.5f, false}}) {
        SCOPED_TRACE(tapEvery);
        auto* fresh = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Battle/ZorvoBattle"));
        auto* game = fresh->GetComponent<ZorvoBattleManager>();
        battle->enabled(false);
        battle = game;
        battle->vibrateConfig = &vibrate;
        Begin();
        float sinceTap = tapEvery;
        // The 20 s limit ends a battle that is never decided, and the assertion after the loop
        // then reports it.
        for (float t = 0; t < 20 && !battle->isFinished; t += kDt) {
            const bool tap = sinceTap >= tapEvery;
            if (tap) sinceTap = 0;
            Frame(tap);
            sinceTap += kDt;
        }
        ASSERT_TRUE(battle->isFinished);
        // The win is read from the enemy's health because `isFinished` is already set while
        // `isWin` still waits for the flight.
        EXPECT_EQ(battle->battleRestult.enemyHealt01 == 0, wins);
        EXPECT_EQ(battle->battleRestult.isLost, !wins);
    }
}

}  // namespace
}  // namespace Duvevidi::Battle::testing
