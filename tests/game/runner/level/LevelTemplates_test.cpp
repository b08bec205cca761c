/*
 * Checks how a level number turns into an asset path, and that a level loaded by number brings the
 * config it refers to. The path test is a plain table; the other writes its own temporary assets
 * first and then loads the level from them.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/runner/level/LevelConfig.h"
#include "game/runner/level/LevelTemplates.h"
#include "game/runner/level/SimpleLevelManager.h"
#include "support/TempAssets.h"

namespace Duvevidi::Runner {
namespace {

TEST(LevelTemplates, PathHasTheNumberInAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {
        {1, "Levels/Level_01"}, {7, "Levels/Level_07"}, {12, "Levels/Level_12"},
        {100, "Levels/Level_100"}, {105, "Levels/Level_105"}};
    for (const auto& [number, path] : cases) EXPECT_EQ(LevelPath(number), path) << number;
}

TEST(LevelTemplates, ALevelCarriesItsConfig) {
    testing_support::TempAssets assets;
    assets.Write("Levels/LevelConfig", R"({"type": "LevelConfig", "fogColor": "#336699"})");
    assets.Write("Levels/Level_02", R"({"name": "Level_02",
        "components": [{"type": "SimpleLevelManager", "levelConfig": {"asset": "Levels/LevelConfig"}}]})");
    auto* level = LoadLevelTemplate(2);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->GetLevelConfig(), nullptr);
    // The blue byte of the colour is 0x99, which is 153 of 255, or 0.6.
    EXPECT_NEAR(level->GetLevelConfig()->GetFogColor().b, 0.6f, 1e-3f);
    EXPECT_EQ(level->GetLevelConfig()->GetSkybox(), nullptr);
}

}  // namespace
}  // namespace Duvevidi::Runner
