/*
 * Checks the rules that turn stored progress and a run's result into numbers: which level is
 * played, how many spins a run gives and how many coins an outcome earns. The level tests go
 * through the settings store, so each sets or reads the "GetLevel" key around a GetLevel call,
 * where true moves on and stores and false only reads. The reward functions take all they need as
 * arguments and keep no state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "game/core/LevelRewards.h"
#include "game/core/config/RunConfig.h"

namespace Duvevidi {
namespace {

class RunConfigTest : public ::testing::Test {
protected:
    // Installs an empty in-memory store and makes 20 the last level, which the wrap-around test
    // relies on.
    RunConfigTest() {
        engine::Prefs::Use(&prefs);
        config.lastLineralLevel = 20;
    }
    ~RunConfigTest() override { engine::Prefs::Use(nullptr); }
    engine::MemorySettingsStore prefs;
    RunConfig config;
};

TEST_F(RunConfigTest, FirstLaunchPlaysLevelOneAndStoresNothing) {
    EXPECT_EQ(config.GetLevel(false), 1);
    // Merely asking for the level must not create the key.
    EXPECT_FALSE(prefs.HasKey("GetLevel"));
}

TEST_F(RunConfigTest, NextAdvancesStoresAndWrapsAfterTheLastLevel) {
    EXPECT_EQ(config.GetLevel(true), 2);
    EXPECT_EQ(config.GetLevel(true), 3);
    EXPECT_EQ(prefs.GetInt("GetLevel"), 3);
    EXPECT_EQ(config.GetLevel(false), 3);
    // On the last level the next one is 1, and it is the wrapped number that gets stored.
    prefs.SetInt("GetLevel", 20);
    EXPECT_EQ(config.GetLevel(true), 1);
    EXPECT_EQ(prefs.GetInt("GetLevel"), 1);
    prefs.SetInt("GetLevel", INT_MAX);  // a save edited to the top: the next is past the last, not INT_MIN
    EXPECT_EQ(config.GetLevel(true), 1);
}

TEST_F(RunConfigTest, WithoutALastLevelNextAlwaysGivesOne) {
    // Asked twice, as the first call stores 1 and the second must not go on to 2.
    for (int last : {0, -3}) {
        config.lastLineralLevel = last;
        prefs.SetInt("GetLevel", 5);
        EXPECT_EQ(config.GetLevel(true), 1) << last;
        EXPECT_EQ(config.GetLevel(true), 1) << last;
    }
}

TEST_F(RunConfigTest, SpinsForRunTakesTheBandHoldingHalfTheRoad) {
    EXPECT_EQ(config.GetSpinsForRun({}), 0) << "no bands";
    // A band is a name, its spins and an inclusive range in percent. 50 lies in 40 to 79, so the
    // answer is 2.
    config.spinsForRun = {{"low", 1, 0, 39}, {"mid", 2, 40, 79}, {"high", 3, 80, 100}};
    EXPECT_EQ(config.GetSpinsForRun({}), 2);
    config.spinsForRun = {{"low", 1, 0, 39}, {"high", 3, 80, 100}};
    EXPECT_EQ(config.GetSpinsForRun({}), 3) << "none holds 50: the last band";
}

TEST(LevelRewards, MultipliersCountInWholeTenths) {
    // 1.3f is slightly below 1.3, so cutting (1.3f − 1) × 100 directly would give 29. Counting the
    // multiplier in whole tenths first gives 3 tenths of 100 = 30.
    EXPECT_EQ(LevelRewards::BattleWon(1.0f, 100), 0);
    EXPECT_EQ(LevelRewards::BattleWon(1.3f, 100), 30);
    EXPECT_EQ(LevelRewards::BattleWon(1.7f, 35), 24);  // trunc(0.7 × 35 = 24.5)
    EXPECT_EQ(LevelRewards::EndScreenVideo(3, 100, 1.3f), 260);
    EXPECT_EQ(LevelRewards::EndScreenVideo(3, 35, 1.1f), 76);  // 2 × trunc(38.5)
    EXPECT_EQ(LevelRewards::LostOnRoad(0.4f, 100), 40);
    EXPECT_EQ(LevelRewards::LostOnRoad(0.0f, 100), 0);
}

}  // namespace
}  // namespace Duvevidi
