/*
 * Checks how obstacle entries are looked up by the id stored on their template rather than in the
 * entry itself. Each test writes a config with its own entries, loads it through the resource
 * system and calls Find, which reports success and copies the entry into its second argument. The
 * fixture supplies two templates, with ids 3 and 5, for the entries to refer to.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/runner/obstacles/ObstaclesConfig.h"
#include "support/TempAssets.h"

namespace Duvevidi::Runner {
namespace {

class ObstaclesConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.Write("Obstacles/Saw", R"({"name": "Saw", "components": [{"type": "SimpleObstacle", "obstacleId": 3, "obstacleName": "saw"}]})");
        assets.Write("Obstacles/Hammer", R"({"name": "Hammer", "components": [{"type": "SimpleObstacle", "obstacleId": 5}]})");
    }
    // Takes the inside of the JSON array, so several entries must be separated by commas. The
    // templates have to be written first, as the entries refer to them by asset path.
    const ObstaclesConfig* Load(const std::string& entries) {
        assets.Write("Configs/Obstacles", R"({"type": "ObstaclesConfig", "obstacles": [)" + entries + "]}");
        return engine::Resources::Load<ObstaclesConfig>("Configs/Obstacles");
    }
    testing_support::TempAssets assets;
};

TEST_F(ObstaclesConfigTest, FindsEntriesByTheirTemplatesId) {
    auto* config = Load(R"({"name": "saw", "obstacle": {"asset": "Obstacles/Saw"}, "damage": 1},
                           {"name": "hammer", "obstacle": {"asset": "Obstacles/Hammer"}, "damage": 2})");
    ASSERT_NE(config, nullptr);
    ObstacleConfig found;
    // Asks for the second entry first, so the result cannot come from list order.
    ASSERT_TRUE(config->Find(5, found));
    EXPECT_EQ(found.name, "hammer");
    EXPECT_EQ(found.damage, 2);
    EXPECT_EQ(found.obstacle->GetObstacleId(), 5);
    ASSERT_TRUE(config->Find(3, found));
    EXPECT_EQ(found.obstacle->GetObstacleName(), "saw");
}

TEST_F(ObstaclesConfigTest, UnknownIdGivesNoEntryEveryTime) {
    auto* config = Load(R"({"name": "saw", "obstacle": {"asset": "Obstacles/Saw"}})");
    ASSERT_NE(config, nullptr);
    // Asks twice, because a miss must not leave anything behind that turns the next lookup of the
    // same id into a hit.
    for (int call = 0; call < 2; ++call) {
        // Filled with other values on purpose: a miss has to reset the output to an empty entry,
        // not just return false.
        ObstacleConfig found{"stale", nullptr, 9};
        EXPECT_FALSE(config->Find(4, found)) << "call " << call;
        EXPECT_EQ(found.name, "");
        EXPECT_FALSE(found.obstacle);
        EXPECT_EQ(found.damage, 0);
    }
}

TEST_F(ObstaclesConfigTest, EntryWithoutTemplateIsNeverFound) {
    // The id 0 is what an entry without a template would read as.
    auto* config = Load(R"({"name": "saw", "obstacle": null, "damage": 1})");
    ASSERT_NE(config, nullptr);
    ObstacleConfig found;
    EXPECT_FALSE(config->Find(0, found));
    EXPECT_FALSE(config->Find(3, found));
}

TEST_F(ObstaclesConfigTest, DuplicateIdKeepsTheFirstEntryAndWarns) {
    // Capturing starts before the load, so the warning is caught whether it comes from loading or
    // from the first Find.
    engine::LogCapture log;
    auto* config = Load(R"({"name": "first", "obstacle": {"asset": "Obstacles/Saw"}},
                           {"name": "second", "obstacle": {"asset": "Obstacles/Saw"}})");
    ASSERT_NE(config, nullptr);
    ObstacleConfig found;
    ASSERT_TRUE(config->Find(3, found));
    EXPECT_EQ(found.name, "first");
    // One duplicate gives one warning, and the message must contain the id concerned.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "id 3"), 1);
}

}  // namespace
}  // namespace Duvevidi::Runner
