/*
 * Builds one run of a level, starts it and takes it down again. StartRunner creates the arena,
 * then the level handed to it, then the player, each step using what the one before left in the
 * fields. TapRunner needs that player: it subscribes to its events and starts the run, and
 * RemoveRunner undoes both. The results and level data are reset at each start and travel with the
 * events. Enabling the component doubles as the switch of the run clock.
 */
#include "game/runner/manager/SimpleRunnerManager.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/player/IPlayerManager.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/friends/IFriendObject.h"
#include "game/runner/level/LevelLook.h"
#include "game/runner/level/LevelTemplates.h"
#include "game/runner/level/SimpleLevelManager.h"

namespace Duvevidi::Runner {

namespace {
constexpr const char* kArenaPath = "Game/ZorvoArena";

int CountFriendsBelow(const engine::GameObject& root) {
    std::vector<Friends::IFriendObject*> friends;
    root.GetComponentsInChildren(friends);
    return static_cast<int>(friends.size());
}
}  // namespace

// Time counts only once a level is built.
void SimpleRunnerManager::Awake() { enabled(false); }

void SimpleRunnerManager::Update() { runTime += engine::Time::deltaTime(); }

void SimpleRunnerManager::StartRunner(std::shared_ptr<StoreData> storeData, const Store::StoreConfig* storeConfig,
                                      LevelData level) {
    runTime = 0;
    enabled(true);
    // Raised before anything is built, so listeners cannot count on this run's arena, level or
    // player yet.
    OnStartRun.Invoke();
    levelData = LevelData{};
    // Only the number is taken from the caller; the friends are counted below from what was really
    // built.
    levelData.number = level.number;
    runnerResults = RunnerRestult{};
    if (!BuildArena()) return;
    engine::Log::Info("StartRunner ", levelData.number);
    BuildLevel();
    // Has to come after BuildLevel, which hands the level to the arena, and before BuildPlayer,
    // which passes the count on to the player.
    levelData.friends = CountFriendsBelow(*arenaManager->gameObject());
    if (!BuildPlayer(std::move(storeData), storeConfig)) return;
    RaiseResultChanged();
}

bool SimpleRunnerManager::BuildArena() {
    auto* arenaTemplate = engine::Resources::Load<IArenaManager>(kArenaPath);
    if (!arenaTemplate) {
        engine::Log::Error("StartRunner: the arena ", kArenaPath, " cannot be loaded; no run is built");
        return false;
    }
    arenaManager = engine::Instantiate(arenaTemplate);
    // The road's length along z, by which Running divides: with pivots at z 10 and z 210 it is
    // 200, and a runner at z 60 has done 0.25.
    runDistance = arenaManager->GetPlayerEndPivot()->position().z - arenaManager->GetPlayerStartPivor()->position().z;
    runValue01 = 0;
    return true;
}

void SimpleRunnerManager::BuildLevel() {
    auto* levelTemplate = LoadLevelTemplate(levelData.number);
    // No level is not fatal: the run goes on with what the arena itself holds, whereas a missing
    // arena or player prefab ends StartRunner early.
    if (!levelTemplate) return;
    SimpleLevelManager* level = engine::Instantiate(levelTemplate);
    if (!level->GetLevelConfig())
        engine::Log::Warning("StartRunner: level ", levelData.number, " has no levelConfig; it opens without fog or sky");
    ApplyLevelLook(level->GetLevelConfig(), engine::Camera::main());
    arenaManager->SetLevel(level->transform());
}

bool SimpleRunnerManager::BuildPlayer(std::shared_ptr<StoreData> storeData, const Store::StoreConfig* storeConfig) {
    if (!playerManagerPrefab) {
        engine::Log::Error("StartRunner: ", gameObject()->name(), " has no playerManagerPrefab; no runner is built");
        return false;
    }
    playerManager = engine::Instantiate(playerManagerPrefab);
    arenaManager->SetPlayer(playerManager->transform());
    playerManager->Init(arenaManager.get(), std::move(storeData), LevelData{levelData.friends, 0, levelData.number},
                        storeConfig);
    return true;
}

// Switches the clock back on without resetting runTime, so the time before the pause still counts.
// Needs a player already built by StartRunner.
void SimpleRunnerManager::ContinueRunner() {
    enabled(true);
    playerManager->Continue();
}

void SimpleRunnerManager::SetColor(std::shared_ptr<StoreData> storeData, const Store::StoreConfig* storeConfig) {
    playerManager->SetColor(std::move(storeData), storeConfig);
}

void SimpleRunnerManager::TapRunner() {
    IPlayerManager& player = *playerManager;
    // All handlers are added before StartRun, so an event raised while the run starts is not
    // missed. Each Add here needs its counterpart in RemoveRunnerSubscriptions.
    player.OnEndPath.Add(this, &SimpleRunnerManager::EndPath);
    player.OnRunning.Add(this, &SimpleRunnerManager::Running);
    player.OnDidnotRunToTheFinish.Add(this, &SimpleRunnerManager::Lost);
    player.OnDidnotRunToTheFinish.Add(this, &SimpleRunnerManager::NotFinished);
    player.OnLostFriend.Add(this, &SimpleRunnerManager::FriendLost);
    player.OnCollectFriend.Add(this, &SimpleRunnerManager::FriendCollected);
    player.OnHitObstacle.Add(this, &SimpleRunnerManager::PlayerHit);
    player.OnFriendHitObstacle.Add(this, &SimpleRunnerManager::FriendHit);
    player.OnCollectCoin.Add(this, &SimpleRunnerManager::CoinCollected);
    player.StartRun(arenaManager.get());
}

// Can be called several times for one run: EndPath, then Won or Lost, then RemoveRunner each come
// through here.
void SimpleRunnerManager::RemoveRunnerSubscriptions() {
    if (!playerManager) return;
    IPlayerManager& player = *playerManager;
    player.OnEndPath.Remove(this, &SimpleRunnerManager::EndPath);
    player.OnRunning.Remove(this, &SimpleRunnerManager::Running);
    player.OnDidnotRunToTheFinish.Remove(this, &SimpleRunnerManager::Lost);
    player.OnDidnotRunToTheFinish.Remove(this, &SimpleRunnerManager::NotFinished);
    player.OnLostFriend.Remove(this, &SimpleRunnerManager::FriendLost);
    player.OnCollectFriend.Remove(this, &SimpleRunnerManager::FriendCollected);
    player.OnHitObstacle.Remove(this, &SimpleRunnerManager::PlayerHit);
    player.OnFriendHitObstacle.Remove(this, &SimpleRunnerManager::FriendHit);
    player.OnCollectCoin.Remove(this, &SimpleRunnerManager::CoinCollected);
}

void SimpleRunnerManager::RemoveRunner() {
    RemoveRunnerSubscriptions();
    // A lost run may still be waiting in EndRoutine; left alone, it would raise OnEnd for a run
    // that is already gone.
    StopRoutine(endRun);
    // Either reference may be empty when StartRunner stopped early, so each is checked on its own.
    if (playerManager) engine::Destroy(playerManager->gameObject());
    if (arenaManager) engine::Destroy(arenaManager->gameObject());
}

void SimpleRunnerManager::OnPlayerLost(IPlayerManager* /*player*/) {}

ENGINE_REGISTER_TYPE(SimpleRunnerManager, "SimpleRunnerManager")

}  // namespace Duvevidi::Runner
