/*
 * Runs the game flow on the configuration loaded from Configs/GameConfig, with the real data,
 * profile, settings and skin managers put into the fixture's container, and checks what reaches
 * the preferences. The base fixture has built scene, container and game before this constructor
 * swaps the managers in, and the first scene.Step follows inside the tests. They then raise runner
 * and UI events and read the stored text back.
 */
#include <gtest/gtest.h>

#include "GameManagerFixture.h"
#include "engine/assets/Resources.h"
#include "game/core/managers/SimplePlayerProfileManager.h"
#include "game/core/managers/SimpleSettingsManager.h"
#include "game/core/managers/SimpleShowSkinManager.h"
#include "game/core/persistence/SimpleDataManager.h"

namespace Duvevidi::testing {
namespace {

// The flow controller on the shipped configuration with the real record managers and a fresh save.
class GameWithSavedRecords : public GameManagerFixture {
protected:
    GameWithSavedRecords() {
        engine::Resources::Clear();
        shipped = engine::Resources::Load<GameConfig>("Configs/GameConfig");
        engine::GameObject* go = scene.CreateGameObject("Records");
        container->dataManager = go->AddComponent<SimpleDataManager>();
        container->playerProfileManager = profileManager = go->AddComponent<SimplePlayerProfileManager>();
        container->settingsManager = go->AddComponent<SimpleSettingsManager>();
        container->showSkinManager = go->AddComponent<SimpleShowSkinManager>();
        // Set before the first Step, because the flow already starts level 1 during that step.
        game->gameConfig = shipped;
    }
    ~GameWithSavedRecords() override { engine::Resources::Clear(); }

    GameConfig* shipped = nullptr;
    SimplePlayerProfileManager* profileManager = nullptr;
};

TEST_F(GameWithSavedRecords, FirstLaunchWritesNothingUntilTheBalanceChanges) {
    ASSERT_NE(shipped, nullptr);
    const int startCoins = shipped->GetPlayerProfileConfig()->GetStartCoins();
    scene.Step(0.02f);
    EXPECT_EQ(profileManager->GetPlayerData()->coins, startCoins);
    EXPECT_EQ(log.Count("runner.StartRunner 1"), 1);
    EXPECT_TRUE(prefs.Keys().empty());

    runner->OnPlayerCollectCoin.Invoke(nullptr, nullptr);
    runner->OnBattleResultChanged.Invoke(Won(1.5f), RunAt(1), {});
    // The collected coin and the won battle add 51 together, and the stored record carries the sum
    // on top of the configured start balance.
    EXPECT_EQ(prefs.GetString("PlayerData"), "{\"coins\":" + std::to_string(startCoins + 51) + "}");
    ui->store.OnSkinChoosed.Invoke(SkinParameters(0, 0, 0));
    EXPECT_EQ(prefs.GetString("StoreData"),
              R"({"skinIndex":0,"isBoss":false,"bossIndex":0,"colorIndex":0,"itemIndex":0,"items":[0],"colors":[0]})");
}

TEST_F(GameWithSavedRecords, PrivacyPolicyOpensTheShippedAddress) {
    scene.Step(0.02f);
    ui->settings.OnPrivacyPolicyClicked.Invoke();
    ASSERT_EQ(opened.size(), 1u);
    // rfind from position 0 can match only at the very start, so a result of 0 means the address
    // begins with this prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << opened[0];
}

}  // namespace
}  // namespace Duvevidi::testing
