/*
 * Checks the plain records of the game: values derived from their fields, the change notification
 * of PlayerData and the JSON text RecordJson writes for them. The records are built in memory and
 * no preferences take part. The JSON cases fix member names and order, because saves use this form
 * and a renamed or moved member would change it.
 */
#include <gtest/gtest.h>

#include "engine/persistence/RecordJson.h"
#include "game/core/records/BattleRestult.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/RunnerRestult.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/SkinParameters.h"
#include "game/core/records/StoreData.h"
#include "game/core/records/TutorialStateData.h"

namespace Duvevidi {
namespace {

TEST(Records, RunValueProcentCountsWholeTensOfPercent) {
    struct Case { float value; float procent; };
    // Tenths are cut, not rounded: 0.57 holds 5 whole tenths and gives 50, 0.95 gives 90 and not
    // 100, and 0.09 stays below the first tenth.
    for (Case c : {Case{0.0f, 0}, Case{0.09f, 0}, Case{0.1f, 10}, Case{0.57f, 50}, Case{0.95f, 90}, Case{1.0f, 100}}) {
        RunnerRestult run;
        run.runValue01 = c.value;
        EXPECT_FLOAT_EQ(run.GetRunValueProcent(), c.procent) << c.value;
    }
}

TEST(Records, SkinChoiceText) {
    EXPECT_EQ(SkinParameters(2, 5, 0).ToString(), "{ Skin: 2, Color 5, item 0 }");
    EXPECT_EQ(SkinParameters().ToString(), "{ Skin: 0, Color 0, item 0 }");
}

TEST(Records, EmtyReadsAsALostBattleAtMultiplierOne) {
    const BattleRestult emty = BattleRestult::Emty();
    EXPECT_TRUE(emty.isLost);
    EXPECT_FALSE(emty.isWin);
    EXPECT_EQ(emty.mainHealt01, 1.0f);
    EXPECT_EQ(emty.enemyHealt01, 1.0f);
    EXPECT_EQ(emty.multiplier, 1.0f);
}

TEST(Records, PlayerUpdateTellsSubscribersAndNothingElse) {
    auto player = std::make_shared<PlayerData>();
    player->coins = 12;
    player->Update(true);  // nobody listens: nothing happens
    std::vector<std::pair<int, bool>> told;
    // Kept in a named Delegate because Remove has to be given the same listener that Add received.
    engine::Delegate<std::shared_ptr<PlayerData>, bool> listener(
        [&](std::shared_ptr<PlayerData> p, bool force) { told.emplace_back(p->coins, force); });
    player->OnPlayerDataUpdated.Add(listener);
    player->Update(false);
    player->OnPlayerDataUpdated.Remove(listener);
    player->OnPlayerDataUpdated.Remove(listener);  // absent: harmless
    player->Update(true);
    // The one entry comes from the update between Add and Remove, with its force flag false; the
    // later Update(true) finds no listener.
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{12, false}}));
    EXPECT_EQ(player->coins, 12);
}

TEST(Records, PriceIndicesCountTheUnlocked) {
    StoreData store;
    EXPECT_EQ(store.GetItemsPriceIndex(), 0);
    store.items = {0, 3};
    store.colors = {1};
    // The number of owned ids counts, not their values: {0, 3} gives 2.
    EXPECT_EQ(store.GetItemsPriceIndex(), 2);
    EXPECT_EQ(store.GetColorsPriceIndex(), 1);
}

TEST(Records, TutorialProgressCompletionAndNextGroup) {
    Plenko::Tutorials::TutorialStateData progress;
    progress.groupIndex = 3;
    // A groupIndex of 3 passes for group 3, while 2 does not yet.
    EXPECT_TRUE(progress.IsComplited(3));
    progress.groupIndex = 2;
    EXPECT_FALSE(progress.IsComplited(3));
    progress.groupIndex = 1;
    progress.tutorialIndices = {0, 2};
    // GetNext builds a separate record for group 1 + 1 = 2 with an empty index list, and the
    // current one keeps its group and its indices {0, 2}.
    auto next = progress.GetNext();
    EXPECT_EQ(next->groupIndex, 2);
    EXPECT_TRUE(next->tutorialIndices.empty());
    EXPECT_EQ(progress.groupIndex, 1);
    EXPECT_EQ(progress.tutorialIndices, (std::vector<int>{0, 2}));
}

TEST(Records, StoredFormKeepsMemberOrderAndLeavesTheNotificationOut) {
    PlayerData player;
    player.coins = 40;
    player.OnPlayerDataUpdated.Add([](std::shared_ptr<PlayerData>, bool) {});
    EXPECT_EQ(engine::RecordJson::Write(player), R"({"coins":40})");
    StoreData store;
    store.skinIndex = 1;
    store.items = {0, 2};
    store.colors = {0};
    EXPECT_EQ(engine::RecordJson::Write(store),
              R"({"skinIndex":1,"isBoss":false,"bossIndex":0,"colorIndex":0,"itemIndex":0,"items":[0,2],"colors":[0]})");
    EXPECT_EQ(engine::RecordJson::Write(SettingsData{}), R"({"vibrationIsOn":true,"soundIsOn":true,"musicIsOn":true})");
    Plenko::Tutorials::TutorialStateData progress;
    progress.tutorialIndices = {1};
    EXPECT_EQ(engine::RecordJson::Write(progress), R"({"groupIndex":0,"tutorialIndices":[1]})");
}

}  // namespace
}  // namespace Duvevidi
