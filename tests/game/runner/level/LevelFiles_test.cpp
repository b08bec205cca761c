// The game's own levels: each loads into the arena and can be played through to its finish.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/coins/CoinManager.h"
#include "game/runner/finalroad/FinalPlaceManager.h"
#include "game/runner/friends/FriendsGroup.h"
#include "game/runner/friends/IFriendObject.h"
#include "game/runner/level/LevelTemplates.h"
#include "game/runner/level/SimpleLevelManager.h"
#include "game/runner/obstacles/IObstacle.h"
#include "game/runner/obstacles/ObstaclesConfig.h"

namespace Duvevidi::Runner {
namespace {

// Levels are numbered from 1 to this value inclusive, and the loops below load them in that order.
constexpr int kLevels = 20;
// An idle friend that touches a coin destroys it, so coins keep clear of the friends' bodies.
constexpr float kCoinClearance = 1.5f;

template <class T> std::vector<T*> Below(const engine::GameObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found);
    return found;
}

// Distance on the ground only. Height is ignored, so a coin floating above a friend counts as
// touching it.
float Flat(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }

// One level placed in the game's arena, as a run builds it.
struct PlacedLevel {
    explicit PlacedLevel(int number) {
        arena = engine::Instantiate(engine::Resources::Load<IArenaManager>("Game/ZorvoArena"));
        auto* levelTemplate = engine::Resources::Load<SimpleLevelManager>(LevelPath(number));
        // Leaves `level` null when either asset fails to load. A level that is set therefore
        // implies an arena too, which is why most tests assert only the level.
        if (!arena || !levelTemplate) return;
        level = engine::Instantiate(levelTemplate);
        // Puts the level below the arena, so a search from the arena's root also finds what the
        // level contains.
        arena->SetLevel(level->transform());
    }
    // This and the next two read through `arena` unchecked, so they may be called only after the
    // level has been asserted.
    float StartZ() const { return arena->GetPlayerStartPivor()->position().z; }
    float FinishZ() const { return arena->GetFinishManager()->transform()->position().z; }
    // The limit is compared with the absolute x of friends and coins, which takes the road to be
    // centred on x = 0.
    float HalfWidth() const { return arena->GetRoadSize().x / 2; }

    engine::Scene scene;
    IArenaManager* arena = nullptr;
    SimpleLevelManager* level = nullptr;
};

TEST(LevelFiles, EveryLevelLoadsIntoTheArena) {
    for (int n = 1; n <= kLevels; ++n) {
        // Created before the level, so that errors logged while loading and placing it are
        // counted.
        engine::LogCapture log;
        PlacedLevel placed(n);
        ASSERT_NE(placed.arena, nullptr);
        ASSERT_NE(placed.level, nullptr) << LevelPath(n);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << LevelPath(n);
        EXPECT_NE(placed.level->GetLevelConfig(), nullptr) << LevelPath(n);
        // Searches from the arena and not from the level, so it also proves that SetLevel attached
        // the level there.
        EXPECT_FALSE(Below<Friends::IFriendObject>(*placed.arena->gameObject()).empty()) << LevelPath(n);
    }
}

TEST(LevelFiles, FriendsComeInClustersOfTwoToEight) {
    for (int n = 1; n <= kLevels; ++n) {
        PlacedLevel placed(n);
        ASSERT_NE(placed.level, nullptr) << LevelPath(n);
        int clustered = 0;
        for (auto* group : Below<Friends::FriendsGroup>(*placed.level->gameObject())) {
            const int size = static_cast<int>(group->GetFriendObjects().size());
            EXPECT_GE(size, 2) << LevelPath(n) << " " << group->gameObject()->name();
            EXPECT_LE(size, 8) << LevelPath(n) << " " << group->gameObject()->name();
            clustered += size;
        }
        // A friend outside every cluster shows up as a difference: clusters of 3 and 4 with one
        // stray give 7 against 8.
        EXPECT_EQ(clustered, static_cast<int>(Below<Friends::IFriendObject>(*placed.level->gameObject()).size()))
            << LevelPath(n) << ": every friend stands in a cluster";
    }
}

// Everything lies on the road before the finish, the first thing met is a cluster of friends (a
// runner with no crowd is knocked out by any obstacle), no coin touches an idle friend, and the
// final road lies beyond the end of the run.
TEST(LevelFiles, EveryLevelHasAReachableFinish) {
    for (int n = 1; n <= kLevels; ++n) {
        PlacedLevel placed(n);
        ASSERT_NE(placed.level, nullptr) << LevelPath(n);
        const auto& root = *placed.level->gameObject();
        const auto friends = Below<Friends::IFriendObject>(root);
        const auto obstacles = Below<IObstacle>(root);
        const auto coins = Below<CoinManager>(root);
        // Starting values far beyond any road. A level without obstacles passes the order check
        // below, while one without friends fails it.
        float firstFriend = 1e9f, firstObstacle = 1e9f;
        for (auto* f : friends) {
            const engine::Vec3 p = f->transform()->position();
            EXPECT_LT(std::abs(p.x), placed.HalfWidth()) << LevelPath(n);
            EXPECT_GT(p.z, placed.StartZ()) << LevelPath(n);
            EXPECT_LT(p.z, placed.FinishZ()) << LevelPath(n);
            firstFriend = std::min(firstFriend, p.z);
        }
        for (auto* o : obstacles) {
            const engine::Vec3 p = o->transform()->position();
            // No lower bound is needed here: friends must stand beyond the start and the nearest
            // obstacle beyond the nearest friend, so obstacles lie past the start as well.
            EXPECT_LT(p.z, placed.FinishZ()) << LevelPath(n) << " " << o->GetObstacleName();
            firstObstacle = std::min(firstObstacle, p.z);
        }
        EXPECT_LT(firstFriend, firstObstacle) << LevelPath(n);
        for (auto* c : coins) {
            const engine::Vec3 p = c->transform()->position();
            EXPECT_LT(std::abs(p.x), placed.HalfWidth()) << LevelPath(n);
            EXPECT_LT(p.z, placed.FinishZ()) << LevelPath(n);
            // Every coin is checked against every friend, since a coin can lie close to a cluster
            // other than the nearest one along the road.
            for (auto* f : friends)
                EXPECT_GE(Flat(p, f->transform()->position()), kCoinClearance) << LevelPath(n) << " coin at z " << p.z;
        }
        auto* finalRoad = root.GetComponentInChildren<FinalPlaceManager>();
        ASSERT_NE(finalRoad, nullptr) << LevelPath(n);
        // Compared with the pivot where the run ends, not with the finish used for the objects
        // above.
        EXPECT_GT(finalRoad->GetStartPosition().z, placed.arena->GetPlayerEndPivot()->position().z) << LevelPath(n);
    }
}

TEST(LevelFiles, ObstaclesOfEveryKindAppearAndGrowInNumber) {
    auto* catalogue = engine::Resources::Load<ObstaclesConfig>("Game/ObstaclesConfig");
    ASSERT_NE(catalogue, nullptr);
    // Collects ids over all the levels, so a kind has to appear in only one of them to count as
    // used.
    std::set<int> used;
    std::size_t previous = 0;
    for (int n = 1; n <= kLevels; ++n) {
        PlacedLevel placed(n);
        ASSERT_NE(placed.level, nullptr) << LevelPath(n);
        const auto obstacles = Below<IObstacle>(*placed.level->gameObject());
        // Equal counts are allowed, only a drop fails; the first level is compared with 0 and
        // passes with any number.
        EXPECT_GE(obstacles.size(), previous) << LevelPath(n) << " is not easier than the one before";
        previous = obstacles.size();
        for (auto* o : obstacles) used.insert(o->GetObstacleId());
    }
    // Goes by the catalogue's entries and not by what the levels contain, so a kind that is listed
    // but placed nowhere is named in the failure.
    for (const auto& entry : catalogue->obstacles)
        EXPECT_TRUE(used.count(entry.obstacle->GetObstacleId())) << entry.name << " is in no level";
}

}  // namespace
}  // namespace Duvevidi::Runner
