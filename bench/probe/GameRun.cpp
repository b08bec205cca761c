/*
 * Drives the real game without a window for measurements, with its save in a temporary folder of
 * its own. The calls build on each other: Open starts the session and finds the game manager,
 * WaitForStartScreen runs past the splash and hooks the end events, and StartRunning presses the
 * start button. AddCrowd can then enlarge the group that follows the player. Time advances through
 * Frame in fixed steps, whatever the real duration, and each call returns the time it took.
 */
#include "bench/probe/GameRun.h"

#include <chrono>
#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/player/ZorvoPlayerManager.h"
#include "game/runner/friends/FriendsGroupManager.h"
#include "game/runner/friends/IFriendObject.h"
#include "game/ui/ButtonDown.h"
#include "game/ui/SimpleRunnerMainUI.h"

namespace probe {
namespace {

using Duvevidi::Runner::Friends::FriendsGroupManager;
using Duvevidi::Runner::Friends::IFriendObject;

// Far enough into the game that no tutorial waits for a tap.
constexpr int kLevelsPassed = 10;
constexpr float kSplashSeconds = 2.0f;
const char* const kFriendTemplates[] = {"Friends/Buddy", "Friends/Bot", "Friends/Chubby"};
constexpr int kCrowdColumns = 10;

// mkdtemp writes the final name into `pattern` and returns null on failure. That becomes an empty
// path, which Open reports as an error and the destructor skips.
std::filesystem::path MakeDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "duvevidi-probe-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

// Null either when the runner has no player manager yet or when the player's object carries no
// crowd component; callers handle both alike.
FriendsGroupManager* CrowdOf(Duvevidi::Runner::IRunnerManager& runner) {
    return runner.playerManager ? runner.playerManager->gameObject()->GetComponent<FriendsGroupManager>() : nullptr;
}

}  // namespace

void ChooseLevel(engine::SettingsStore& store, int level) {
    store.SetInt(Duvevidi::RunConfig::kLevelKey, level);
    store.SetInt(Duvevidi::Runner::IRunnerManager::kPassedLevelsCountKey, kLevelsPassed);
}

GameRun::GameRun() : dataDir_(MakeDataDir()) {}

GameRun::~GameRun() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ignored);
}

bool GameRun::Open(int level, std::string& error) {
    if (dataDir_.empty()) {
        error = "no temporary folder for the save";
        return false;
    }
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dataDir_;
    // The level is written by a callback that receives the session's settings store, so the choice
    // goes into this run's own save.
    if (!session_.Start(options, [level](engine::SettingsStore& store) { ChooseLevel(store, level); })) {
        error = "the game's scene did not start";
        return false;
    }
    // One frame runs before the scene is searched for its game manager.
    Frame();
    game_ = scene().FindObjectOfType<Duvevidi::GameManager>();
    if (!game_) error = "the scene has no game manager";
    return game_ != nullptr;
}

bool GameRun::WaitForStartScreen(std::string& error) {
    // Counts game time, not wall time: the loop runs as many fixed frames as fill the splash,
    // however fast they compute.
    for (float t = 0; t < kSplashSeconds; t += kFrameTime) Frame();
    if (game_->gameState != Duvevidi::GameState::Runner || !runner().playerManager) {
        error = "the level's start screen did not open";
        return false;
    }
    // Both handlers capture `this`, so the object must stay at the same address while the runner
    // can still raise these events. Either event marks the run as ended.
    runner().OnEnd.Add([this](Duvevidi::RunnerRestult, Duvevidi::LevelData, Duvevidi::BattleRestult) { ended_ = true; });
    runner().OnPlayerFinished.Add([this](Duvevidi::RunnerRestult, Duvevidi::LevelData) { ended_ = true; });
    return true;
}

// Dereferences game_ and its container unchecked, so it may be called only after Open has
// succeeded.
Duvevidi::Runner::IRunnerManager& GameRun::runner() const { return *game_->container->runnerManager; }

bool GameRun::StartRunning(std::string& error) {
    auto* panel = dynamic_cast<Duvevidi::UI::SimpleRunnerMainUI*>(game_->container->mainUI->GetRunnerUI());
    if (!panel || !panel->tapButton) {
        error = "the runner panel has no start button";
        return false;
    }
    // The layout is brought up to date first, because the press is aimed at the centre of the
    // button's screen rectangle.
    scene().GetSubsystem<engine::UISystem>().UpdateLayout();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(panel->tapButton->transform());
    if (!rect) {
        error = "the start button is not on the screen";
        return false;
    }
    // Only a Down is queued, with no Up, so the finger stays on the screen as the run begins. The
    // frame that follows lets the game handle the press.
    scene().input().Queue({engine::PointerEvent::Type::Down, rect->ScreenRect().center()});
    Frame();
    // The start screen still being active means the press did not take effect. A panel without a
    // start screen passes this check.
    if (panel->startScene && panel->startScene->activeSelf()) {
        error = "the finger on the start screen did not start the run";
        return false;
    }
    return true;
}

bool GameRun::AddCrowd(int count, std::string& error) {
    FriendsGroupManager* crowd = CrowdOf(runner());
    if (!crowd) {
        error = "the runner has no crowd";
        return false;
    }
    // The position is read once, so the whole batch is laid out around the same point.
    const engine::Vec3 at = runner().playerManager->transform()->position();
    for (int i = 0; i < count; ++i) {
        // The templates take turns: friends 0, 1 and 2 use the three in order, and friend 3 starts
        // again with the first.
        const char* path = kFriendTemplates[i % std::size(kFriendTemplates)];
        auto* original = engine::Resources::Load<IFriendObject>(path);
        if (!original) {
            // Friends added before the failure stay in the crowd.
            error = std::string("the friend template ") + path + " did not load";
            return false;
        }
        // Rows of ten, centred on the player and stacked towards negative z. Friend 0 stands at x
        // -2.25, z -1.5, friend 9 at x 2.25 in the same row, and friend 23 at x -0.75, z -3.1.
        const float x = -2.25f + 0.5f * static_cast<float>(i % kCrowdColumns);
        const float z = -1.5f - 0.8f * static_cast<float>(i / kCrowdColumns);
        IFriendObject* joining = engine::Instantiate(original, at + engine::Vec3(x, 0, z), original->transform()->rotation());
        crowd->AddFriend(joining);
    }
    return true;
}

int GameRun::crowdSize() const {
    FriendsGroupManager* crowd = CrowdOf(runner());
    return crowd ? static_cast<int>(crowd->friendObjects.size()) : 0;
}

double GameRun::Frame() {
    // The steady clock cannot jump when the system time is changed, so the difference is a true
    // duration, given in seconds.
    const auto start = std::chrono::steady_clock::now();
    session_.Frame(kFrameTime);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace probe
