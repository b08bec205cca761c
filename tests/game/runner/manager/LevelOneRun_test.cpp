// Level 1 of the game played through headless: the shipped arena, level, runner and battle, a
// finger that steers to the clusters and round the saw, then taps the boss down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../player/RunnerWorld.h"
#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "engine/render/Camera.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/manager/SimpleRunnerManager.h"

namespace Duvevidi::Runner::testing {
namespace {

constexpr int kScreenWidth = 1080;
constexpr float kFrame = 0.02f;

// Where the runner steers along level 1: each cluster's side in turn, past the saw on the free
// right half, then the middle for the last cluster.
float LaneAt(float z) {
    struct Leg {
        float untilZ, x;
    };
    static constexpr Leg kLegs[] = {{14, -1.8f}, {44, 1.8f}, {74, -1.8f}, {134, 1.8f}, {1e9f, 0}};
    for (const Leg& leg : kLegs)
        if (z < leg.untilZ) return leg.x;
    return 0;
}

class LevelOneRun : public ::testing::Test {
protected:
    LevelOneRun() {
        engine::Prefs::Use(&prefs);
        world.scene.input().SetScreenSize(kScreenWidth, 1920);
        auto* camera = world.scene.CreateGameObject("Camera");
        camera->tag("MainCamera");
        camera->AddComponent<engine::Camera>();
        manager = world.scene.CreateGameObject("RunnerManager")->AddComponent<SimpleRunnerManager>();
        manager->playerManagerPrefab = engine::Resources::Load<Player::IPlayerManager>("Player/Runner");
        manager->OnRunnerRestult.Add([this](RunnerRestult, LevelData) { Note("OnRunnerRestult"); });
        manager->OnPlayerFinished.Add([this](RunnerRestult, LevelData) { Note("OnPlayerFinished"); });
        manager->OnBattleResultChanged.Add([this](BattleRestult, RunnerRestult, LevelData) { Note("OnBattleResultChanged"); });
        manager->OnBattlerEnded.Add([this](RunnerRestult, BattleRestult, LevelData) { Note("OnBattlerEnded"); });
        manager->OnEnd.Add([this](RunnerRestult r, LevelData, BattleRestult b) {
            Note("OnEnd");
            final = r;
            battle = b;
        });
        manager->OnRunnerRestultChanged.Add([this](RunnerRestult, LevelData) { Note("OnRunnerRestultChanged"); });
        manager->OnStartRun.Add([this] { Note("OnStartRun"); });
        manager->OnDidnotRunToTheFinish.Add(
            [this](Player::IPlayerManager*, RunnerRestult, LevelData) { Note("OnDidnotRunToTheFinish"); });
    }
    ~LevelOneRun() override {
        engine::Prefs::Use(nullptr);
        engine::Time::timeScale(1);
    }

    // The shipped catalogue does not name its looks' templates yet; the runner's world does.
    void UseTheWorldsCatalogue() {
        engine::GameObject* runner = manager->playerManager->gameObject();
        runner->GetComponent<Runner::Friends::FriendsGroupManager>()->storeConfig = &world.catalogue;
        runner->GetComponent<Player::ZorvoPlayerManager>()->colorsConfig = &world.colours;
    }

    void Start() {
        manager->StartRunner(world.store, &world.catalogue, LevelData{0, 0, 1});
        ASSERT_TRUE(manager->playerManager);
        UseTheWorldsCatalogue();
        manager->TapRunner();
        Finger(engine::PointerEvent::Type::Down);
    }

    // Repeats of one event count once, so the order reads as the run's phases.
    void Note(const std::string& event) {
        if (events.empty() || events.back() != event) events.push_back(event);
    }
    bool Seen(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

    void Finger(engine::PointerEvent::Type type) { world.scene.input().Queue({type, {fingerX, 900}}); }

    // Steers along `lane` for up to `seconds` or until `event` is raised.
    void RunUntil(const std::string& event, float seconds, float (*lane)(float) = LaneAt) {
        const float roadDeltaX = manager->arenaManager->GetRoadSize().x * 0.5f - 0.5f;
        for (float t = 0; t < seconds && !Seen(event); t += kFrame) {
            const float z = manager->playerManager->transform()->position().z;
            const float target = kScreenWidth / 2.0f + std::clamp(lane(z) / roadDeltaX, -1.0f, 1.0f) * kScreenWidth / 4.0f;
            fingerX += std::clamp(target - fingerX, -25.0f, 25.0f);
            Finger(engine::PointerEvent::Type::Move);
            world.scene.Step(kFrame);
        }
    }
    // Taps every third frame for up to `seconds` or until `event` is raised.
    void TapUntil(const std::string& event, float seconds) {
        int frame = 0;
        for (float t = 0; t < seconds && !Seen(event); t += kFrame, ++frame) {
            if (frame % 3 == 0) {
                Finger(engine::PointerEvent::Type::Down);
                Finger(engine::PointerEvent::Type::Up);
            }
            world.scene.Step(kFrame);
        }
    }

    engine::MemorySettingsStore prefs;
    Duvevidi::testing::RunnerWorld world;
    SimpleRunnerManager* manager = nullptr;
    float fingerX = kScreenWidth / 2.0f;
    std::vector<std::string> events;
    RunnerRestult final;
    BattleRestult battle;
};

TEST_F(LevelOneRun, FromTheFirstTapToAWonEnd) {
    Start();
    RunUntil("OnPlayerFinished", 40);
    ASSERT_TRUE(Seen("OnPlayerFinished")) << "the runner reaches the end of the road with its crowd";
    EXPECT_GT(manager->GetRunnerRestult().sFriends, 0);
    Finger(engine::PointerEvent::Type::Up);
    TapUntil("OnEnd", 40);
    EXPECT_EQ(events, (std::vector<std::string>{"OnStartRun", "OnRunnerRestultChanged", "OnRunnerRestult",
                                                "OnPlayerFinished", "OnBattleResultChanged", "OnBattlerEnded",
                                                "OnEnd"}));
    EXPECT_TRUE(final.isWin);
    EXPECT_GT(final.sFriends, 0);
    EXPECT_GE(battle.multiplier, 1.0f);
    EXPECT_EQ(prefs.GetInt("PassedLevelsCount", 0), 1);
}

// Between the clusters and then into the saw's half of the road, where the blade is wherever it is.
TEST_F(LevelOneRun, AFingerThatSteersBadlyLosesOnTheRoad) {
    Start();
    RunUntil("OnEnd", 30, [](float z) { return z < 80 ? 0.0f : -1.5f; });
    EXPECT_EQ(events, (std::vector<std::string>{"OnStartRun", "OnRunnerRestultChanged", "OnDidnotRunToTheFinish",
                                                "OnRunnerRestult", "OnEnd"}));
    EXPECT_FALSE(final.isWin);
    EXPECT_TRUE(battle.isLost);
    EXPECT_EQ(prefs.GetInt("PassedLevelsCount", 0), 0);
}

}  // namespace
}  // namespace Duvevidi::Runner::testing
