/*
 * Coordinates the movement, animation and camera of one runner. Init connects the camera to the
 * arena and the movement, SetAnimator supplies the animator to drive, and StartRun starts all
 * three parts. During the run each movement event goes through Running to outside listeners and
 * the camera, until StopRun detaches it and chooses the end animation.
 */
#include "game/player/IPlayerManager.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reflector.h"
#include "game/player/IPlayerAnimationManager.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/camera/ICameraManager.h"
#include "game/runner/movement/IRunManager.h"

namespace Duvevidi::Player {

IPlayerManager::~IPlayerManager() = default;

void IPlayerManager::Reflect(engine::Reflector& r) {
    BasePlayerManager::Reflect(r);
    r.Field("runManager", runManager);
    r.Field("animationManager", animationManager);
    r.Field("cameraManager", cameraManager);
}

void IPlayerManager::Init(IArenaManager* arena, std::shared_ptr<StoreData> store, LevelData /*levelData*/,
                          const Store::StoreConfig* catalogue) {
    storeData = std::move(store);
    storeConfig = catalogue;
    cameraManager->Init(arena, runManager.get());
}

void IPlayerManager::SetAnimator(engine::Animator* animator) { animationManager->Init(animator); }

void IPlayerManager::Attack(bool isLast, ProgressCallback onUpdate, Callback complited) {
    animationManager->Attack(isLast, std::move(onUpdate), std::move(complited));
}

void IPlayerManager::Prepate() { animationManager->Prepate(); }

void IPlayerManager::StartRun(IArenaManager* arena) {
    // Kept because Running passes the arena to the camera; it is set before subscribing so that
    // the first event already finds it.
    arenaManager = arena;
    runManager->OnRunning.Add(this, &IPlayerManager::Running);
    runManager->StartRun(arena);
    cameraManager->StartRun(arena, runManager.get());
    animationManager->StartRun();
}

void IPlayerManager::StopRun(IArenaManager* arena, RunnerRestult runnerRestult) {
    // Detached before the movement stops, so nothing raised while stopping reaches the listeners
    // or the camera.
    runManager->OnRunning.Remove(this, &IPlayerManager::Running);
    runManager->StopRun(arena);
    cameraManager->StopRun(arena, runManager.get());
    // A run that ends without a single friend is a loss, whatever ended it.
    RunEndResult result;
    // Only the friend count decides here, not isWin: 0 friends gives Lose, 3 give Win.
    result.runEndType = runnerRestult.sFriends == 0 ? RunEndType::Lose : RunEndType::Win;
    // The upper bound is excluded, so this draws 0 or 1, for a loss as well.
    result.danceIndex = engine::Random::Range(0, 2);
    result.failIndex = 0;
    animationManager->End(result);
}

void IPlayerManager::OnFinished(IArenaManager* arena) { cameraManager->OnFinish(arena, runManager.get()); }

void IPlayerManager::DidnotRunToTheFinish() { OnDidnotRunToTheFinish.Invoke(this); }

void IPlayerManager::Running(IRunManager* runner) {
    // Listeners run first, so the camera update comes after whatever they change.
    OnRunning.Invoke(this, runner);
    cameraManager->OnRunning(arenaManager.get(), runner);
}

}  // namespace Duvevidi::Player
