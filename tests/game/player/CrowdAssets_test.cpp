// Every look, item, friend, drop and animation the crowd ships loads without a complaint, and
// the looks carry what the runner's code relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/player/ItemAssetID.h"
#include "game/player/ItemAssetManager.h"
#include "game/player/PlayerSkinManager.h"
#include "game/runner/friends/FriendPhysics.h"

namespace Duvevidi::Player {
namespace {

// Turns the .json files below a folder, at any depth, into names that Resources::Load accepts:
// relative to the resource root, without extension and with forward slashes. For example,
// Player/Skins/Rookie.json under the root becomes "Player/Skins/Rookie". The order is whatever the
// directory iterator gives, so callers must not depend on it.
std::vector<std::string> AssetPaths(const std::string& folder) {
    std::vector<std::string> paths;
    const auto root = engine::Resources::Root();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
        if (entry.path().extension() == ".json")
            paths.push_back(std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
    return paths;
}

class CrowdAssetsTest : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Folders, CrowdAssetsTest, ::testing::Values("Player", "Friends", "Drops"));

TEST_P(CrowdAssetsTest, EveryFileLoadsCleanly) {
    const auto paths = AssetPaths(GetParam());
    // With no paths the loop below would check nothing and still pass.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Made anew for each file, so that a logged line is reported with the path that caused it.
        engine::LogCapture log;
        EXPECT_TRUE(engine::Resources::Load(path)) << path;
        EXPECT_TRUE(log.Lines().empty()) << path << ": " << (log.Lines().empty() ? "" : log.Lines().front().text);
    }
}

TEST(RunnerLooks, CarryAnimatorBodyAndABreakableCopyWithPieces) {
    for (const std::string& path : AssetPaths("Player/Skins")) {
        SCOPED_TRACE(path);
        auto* look = engine::Resources::Load<PlayerSkinManager>(path);
        ASSERT_TRUE(look);
        ASSERT_TRUE(look->GetAnimator());
        EXPECT_TRUE(look->GetAnimator()->controller);
        EXPECT_TRUE(look->GetSkinRenderer());
        ASSERT_TRUE(look->physicsContent);
        EXPECT_FALSE(look->physicsContent->gameObject()->activeSelf());
        std::vector<Runner::Friends::FriendPhysics*> pieces;
        // The breakable copy is inactive, as checked above, so the search is told to include
        // inactive objects.
        look->physicsContent->GetComponentsInChildren(pieces, true);
        EXPECT_GE(pieces.size(), 10u);
    }
}

// Covers six items on five looks, 30 pairs in all. The inner loops add one for each anchor id
// equal to the item's name, so the total must be exactly 1: 0 means the look has no place for the
// item, and 2 means that two entries claim it.
TEST(WornItems, EachHasAnAnchorOnEveryRegularLook) {
    for (const char* item : {"Cap", "Headphones", "Sunglasses", "Horns", "Crown", "Halo"}) {
        auto* manager = engine::Resources::Load<ItemAssetManager>(std::string("Player/Items/") + item);
        ASSERT_TRUE(manager) << item;
        EXPECT_EQ(manager->GetId(), item);
        for (const char* skin : {"Rookie", "Sprinter", "Brawler", "Champion", "Legend"}) {
            auto* look = engine::Resources::Load<PlayerSkinManager>(std::string("Player/Skins/") + skin);
            std::vector<ItemAssetID*> anchors;
            look->GetComponentsInChildren(anchors, true);
            int carriers = 0;
            for (ItemAssetID* anchor : anchors)
                for (const std::string& id : anchor->GetIds()) carriers += id == item;
            EXPECT_EQ(carriers, 1) << item << " on " << skin;
        }
    }
}

}  // namespace
}  // namespace Duvevidi::Player
