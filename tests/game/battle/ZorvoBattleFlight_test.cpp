/*
 * Follows a won battle from the last punch to the raised win and checks when time is slowed, when
 * the flight steps physics itself, and where the boss comes to rest. FlightTest notes the game
 * time of the win; the tests step frames until that is set and then compare times, positions and
 * results.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/game/battle/BattleFixture.h"

namespace Duvevidi::Battle::testing {
namespace {

class FlightTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Puts the boss's first punch far beyond the length of a test, so only the runner deals
        // damage.
        battle->startFightTime = 100;
        battle->OnResultChanged.Add([this](Player::IPlayerManager*, BattleRestult r) {
            if (r.isWin) wonAt = engine::Time::time();
        });
    }

    float BossZ() const { return battle->zorvoBoss->transform()->position().z; }
    float DoorZ() const { return battle->doorPivot->position().z; }

    // In game time, which runs slower in slow motion; negative until the battle is won.
    float wonAt = -1;
};

TEST_F(FlightTest, TheWonBattleFliesTheBossThroughTheDoorAndRaisesTheWinThreeSecondsAfterLanding) {
    Begin(4);
    battle->battleRestult.mainHealt01 = 0.5f;
    DealLastPunch();
    EXPECT_EQ(results.back().enemyHealt01, 0);
    ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() < 1; }, 1)) << "the last punch is slowed";

    bool thrown = false;
    float landedAt = -1;
    int fastBeforeDoor = 0, slowPastDoor = 0;
    for (float t = 0; t < 20 && wonAt < 0; t += kDt) {
        Frame();
        // Automatic stepping is on before the throw, off during the flight and on again from the
        // landing, so its two changes mark both moments.
        if (!engine::Physics::autoSimulation()) thrown = true;
        if (!thrown) continue;
        if (landedAt < 0 && engine::Physics::autoSimulation()) landedAt = engine::Time::time();
        if (landedAt >= 0) continue;
        // Each counter collects frames with the wrong speed for that side of the door, so both
        // must stay at zero.
        if (BossZ() > DoorZ()) slowPastDoor += engine::Time::timeScale() != 1;
        else fastBeforeDoor += engine::Time::timeScale() == 1;
    }
    ASSERT_TRUE(thrown) << "the flight steps physics itself";
    ASSERT_GE(landedAt, 0) << "stepping is on again at the landing";
    ASSERT_GE(wonAt, 0);
    EXPECT_EQ(slowPastDoor, 0) << "time runs normally past the door";
    EXPECT_EQ(fastBeforeDoor, 0) << "the slow motion lasts to the door";
    // Both times are read once a frame, so they may be off by about a frame.
    EXPECT_NEAR(wonAt - landedAt, 3.0f, 1.5f * kDt);

    const BattleRestult won = results.back();
    EXPECT_TRUE(won.isWin);
    // 1 plus half the health times lastForce 2, plus 4 friends at 0.1 each: 1 + 1 + 0.4.
    EXPECT_FLOAT_EQ(won.multiplier, 2.4f);
    // Places go up by 0.1 from 1.0, so 14 of them lie before x 2.4: 2 + 14 + 0.5 is z 16.5.
    EXPECT_NEAR(BossZ(), 2 + 0.5f + 14, 0.01f) << "the middle of the place x 2.4";
    EXPECT_EQ(finalRoad->items.begin()->first, 17) << "the places up to the one it landed on are lit";
    EXPECT_EQ(VibrationsOf(vibrate.strongClicks), 2) << "the deciding blow and once in the flight";
    EXPECT_TRUE(battle->zorvoBoss->waterDropCollisionManagers.empty()) << "no more drops once landed";
}

struct PlaceCase {
    float lastForce;
    float multiplier;
    float landingZ;
};

class LandingTest : public FlightTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LandingTest, TheBossLandsInTheMiddleOfThePlaceOfTheMultiplier) {
    config.lastForce = GetParam().lastForce;
    Begin();
    DealLastPunch();
    // The boss's position is read only once the win is raised, well after the landing, so it must
    // also have stayed there.
    ASSERT_TRUE(RunUntil([&] { return wonAt >= 0; }, 20));
    EXPECT_FLOAT_EQ(results.back().multiplier, GetParam().multiplier);
    EXPECT_NEAR(BossZ(), GetParam().landingZ, 0.01f);
}

// Places start at z 2, one unit each: the first's middle is at 2.5, the sixteenth's at 17.5.
INSTANTIATE_TEST_SUITE_P(FirstAndSixteenth, LandingTest,
                         ::testing::Values(PlaceCase{0, 1.0f, 2.5f}, PlaceCase{1.5f, 2.5f, 17.5f}));

}  // namespace
}  // namespace Duvevidi::Battle::testing
