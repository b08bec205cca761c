/*
 * Runs the profile, settings and skin managers on a real SimpleDataManager over a temporary save.
 * Init of the profile and settings managers loads a record, and their getters then keep giving
 * that same shared record. Saving is a separate step through the data manager. Tests that need
 * stored records put the JSON text into the store before calling Init.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/core/managers/SimplePlayerProfileManager.h"
#include "game/core/managers/SimpleSettingsManager.h"
#include "game/core/managers/SimpleShowSkinManager.h"
#include "game/core/persistence/SimpleDataManager.h"
#include "tests/game/core/TempSave.h"
#include "tests/game/core/TestGameConfig.h"

namespace Duvevidi {
namespace {

class RecordManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* managers = scene.CreateGameObject("managers");
        data = managers->AddComponent<SimpleDataManager>();
        // Comes before Init of the managers, because a new player's balance is taken from this
        // configuration.
        data->SetGameConfig(game.config);
        profile = managers->AddComponent<SimplePlayerProfileManager>();
        settings = managers->AddComponent<SimpleSettingsManager>();
        showSkin = managers->AddComponent<SimpleShowSkinManager>();
    }

    // Members are destroyed from the bottom up: the scene with its managers goes first and the
    // save last, so the preferences outlast their users.
    testing::TempSave save;
    testing::TestGameConfig game;
    engine::Scene scene;
    SimpleDataManager* data = nullptr;
    IPlayerProfileManager* profile = nullptr;
    ISettingsManager* settings = nullptr;
    IShowSkinManager* showSkin = nullptr;
};

TEST_F(RecordManagersTest, NewPlayerStartsWithTheConfiguredBalanceAndEverySwitchOn) {
    profile->Init(data);
    settings->Init(data);
    ASSERT_TRUE(profile->GetPlayerData());
    EXPECT_EQ(profile->GetPlayerData()->coins, testing::TestGameConfig::kStartCoins);
    ASSERT_TRUE(settings->GetSettingsData());
    EXPECT_TRUE(settings->GetSettingsData()->vibrationIsOn);
    EXPECT_TRUE(settings->GetSettingsData()->soundIsOn);
    EXPECT_TRUE(settings->GetSettingsData()->musicIsOn);
    // Loading defaults does not store them; a key appears with the first save.
    EXPECT_TRUE(save.store.Keys().empty());
}

TEST_F(RecordManagersTest, StoredRecordsAreLoadedOnceAndSharedForChangesInPlace) {
    save.store.SetString("PlayerData", R"({"coins":80})");
    save.store.SetString("SettingsKey", R"({"vibrationIsOn":true,"soundIsOn":true,"musicIsOn":false})");
    profile->Init(data);
    settings->Init(data);
    EXPECT_EQ(profile->GetPlayerData()->coins, 80);
    EXPECT_FALSE(settings->GetSettingsData()->musicIsOn);

    // Whoever changes a record changes the managers' one; saving it stores the change.
    profile->GetPlayerData()->coins += 5;
    settings->GetSettingsData()->vibrationIsOn = false;
    // 80 + 5 on the shared record; a getter that returned a copy would still give 80 here.
    EXPECT_EQ(profile->GetPlayerData()->coins, 85);
    data->SavePlayerData(profile->GetPlayerData());
    data->SaveSettingsData(settings->GetSettingsData());
    EXPECT_EQ(save.store.GetString("PlayerData"), R"({"coins":85})");
    EXPECT_EQ(save.store.GetString("SettingsKey"), R"({"vibrationIsOn":false,"soundIsOn":true,"musicIsOn":false})");
}

TEST_F(RecordManagersTest, SkinRoomManagerLeavesItsStoreRecordEmpty) {
    save.store.SetString("StoreData", R"({"skinIndex":2})");
    showSkin->Init(data);
    // Init does not take over the stored record, so callers of GetStoreData must be ready for
    // null.
    EXPECT_EQ(showSkin->GetStoreData(), nullptr);
}

}  // namespace
}  // namespace Duvevidi
