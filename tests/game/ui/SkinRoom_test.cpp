/*
 * Goes from the runner screen to the skin room and back, checking at each end the game state,
 * which screen exists and which level is started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWithScreens.h"

namespace Duvevidi::UI::testing {
namespace {

using SkinRoomTest = GameWithScreens;

TEST_F(SkinRoomTest, TheSkinRoomLeadsBackToTheStoredLevel) {
    // The level shown on return must come from this stored value.
    prefs.SetInt("GetLevel", 6);
    Tap(*RunnerScreen()->skinButton);
    EXPECT_EQ(game->gameState, GameState::ShowSkin);
    EXPECT_EQ(screens->GetRunnerUI(), nullptr);
    auto* room = dynamic_cast<SimpleShowSkinMainUI*>(screens->GetShowSkinUI());
    ASSERT_NE(room, nullptr);
    // Drops the calls logged so far, leaving only what the back button causes.
    log.calls.clear();
    Tap(*room->backButton);
    EXPECT_EQ(game->gameState, GameState::Runner);
    EXPECT_EQ(screens->GetShowSkinUI(), nullptr);
    ASSERT_NE(RunnerScreen(), nullptr);
    EXPECT_EQ(RunnerScreen()->progressLevelText->text, "6");
    EXPECT_EQ(log.calls, std::vector<std::string>{"runner.StartRunner 6"});
}

}  // namespace
}  // namespace Duvevidi::UI::testing
