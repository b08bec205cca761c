/*
 * Loads the battle's templates, configs, effects and animations by path and requires each to load
 * without writing a line to the log. A new capture per path ties any message to the asset that
 * caused it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Duvevidi::Battle {
namespace {

TEST(BattleAssetsTest, EveryBattleAssetLoadsCleanly) {
    for (const std::string path :
         {"Battle/ZorvoBattle", "Battle/ZorvoBoss", "Battle/Glove", "Battle/BattleConfig", "Battle/BossSurface",
          "Battle/Effects/FinalHit", "Battle/Effects/GloveHit", "Battle/Animations/BossController"}) {
        engine::LogCapture log;
        EXPECT_TRUE(engine::Resources::Load(path)) << path;
        EXPECT_TRUE(log.Lines().empty()) << path << ": " << (log.Lines().empty() ? "" : log.Lines().front().text);
    }
}

}  // namespace
}  // namespace Duvevidi::Battle
