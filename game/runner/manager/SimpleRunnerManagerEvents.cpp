// What the runner manager does with the runner's and the battle's events during a run.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SaturatingMath.h"
#include "engine/scene/GameObject.h"
#include "game/battle/ZorvoBattleManager.h"
#include "game/player/IPlayerManager.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/manager/SimpleRunnerManager.h"
#include "game/runner/movement/IRunManager.h"
#include "game/runner/obstacles/IObstacle.h"

namespace Duvevidi::Runner {

namespace {
// Smaller advances are not reported, so the progress bar moves in steps. An advance of exactly a
// step is not more than a step, however the road positions round.
constexpr float kProgressStep = 0.01f;
// After a report at 0.50 the next one needs more than 0.51001: 0.510005 is still taken as an exact
// step, 0.511 is reported.
constexpr float kRounding = 1e-5f;
constexpr float kLostResultDelay = 0.25f;
constexpr float kLostEndDelay = 4.0f;
}  // namespace

void SimpleRunnerManager::Running(IPlayerManager* /*player*/, IRunManager* runManager) {
    const float start = arenaManager->GetPlayerStartPivor()->position().z;
    const float p = (runManager->transform()->position().z - start) / runDistance;
    // Compared with the last reported value, not the last frame's, so slow advances add up until
    // they pass a step. Running backwards reports nothing.
    if (p <= runValue01 + kProgressStep + kRounding) return;
    runValue01 = p;
    runnerResults.runValue01 = p;
    RaiseResultChanged();
}

void SimpleRunnerManager::FriendCollected(IPlayerManager* /*player*/, IFriendObject* /*friendObject*/) {
    // sFriends goes down again in FriendLost while cFriends does not: five joined and two lost
    // leave 3 and 5.
    ++runnerResults.sFriends;
    ++runnerResults.cFriends;
    RaiseResultChanged();
}

void SimpleRunnerManager::FriendLost(IPlayerManager* /*player*/, IFriendObject* /*friendObject*/) {
    runnerResults.sFriends = std::max(0, runnerResults.sFriends - 1);
    RaiseResultChanged();
}

void SimpleRunnerManager::PlayerHit(IPlayerManager* /*player*/, IObstacle* obstacle, engine::Collider* /*collider*/) {
    OnRunnerDamage.Invoke(obstacle->GetObstacleId());
}

void SimpleRunnerManager::FriendHit(IFriendObject* /*friendObject*/, IObstacle* obstacle,
                                    engine::Collider* /*collider*/) {
    OnRunnerDamage.Invoke(obstacle->GetObstacleId());
}

void SimpleRunnerManager::CoinCollected(IPlayerManager* player, CoinManager* coin) {
    OnPlayerCollectCoin.Invoke(player, coin);
}

void SimpleRunnerManager::NotFinished(IPlayerManager* player) {
    OnDidnotRunToTheFinish.Invoke(player, runnerResults, levelData);
}

void SimpleRunnerManager::RaiseFinalResult() {
    // The cast drops the fraction: 42.9 seconds are reported as 42.
    runnerResults.runTime = static_cast<int>(runTime);
    OnRunnerRestult.Invoke(runnerResults, levelData);
}

// The runner reached the finish. Progress is set to exactly 1 because Running may have skipped the
// last small advance. The subscriptions go before StopRun, so a late OnDidnotRunToTheFinish cannot
// turn a finished run into a loss. The passed count is raised before it is copied, so after 6
// passed levels the result says 7.
void SimpleRunnerManager::EndPath(IPlayerManager* /*player*/) {
    runnerResults.runValue01 = 1;
    RaiseResultChanged();
    RemoveRunnerSubscriptions();
    GetPassedLevelsCount(engine::SaturatingAdd(GetPassedLevelsCount(), 1));
    runnerResults.level = GetPassedLevelsCount();
    playerManager->StopRun(arenaManager.get(), runnerResults);
    RaiseFinalResult();
    zorvoBattleManager = arenaManager->GetComponentInChildren<Battle::ZorvoBattleManager>();
    // Without a battle manager the crowd still gathers and OnPlayerFinished is still raised; only
    // the fight is left out.
    if (zorvoBattleManager) {
        zorvoBattleManager->OnPlayerFinished(playerManager.get(), runnerResults);
    } else {
        engine::Log::Warning("The arena ", arenaManager->gameObject()->name(), " has no battle manager");
    }
    // The camera swings to the fight's view while the crowd gathers, so the fight is in the
    // picture from its first moment.
    playerManager->OnFinished(arenaManager.get());
    // The gathering can end after this call has returned, so the callback holds a Ref and checks
    // it before use.
    playerManager->CollectFriends([self = engine::Ref<SimpleRunnerManager>(this)] {
        if (self) self->CrowdGathered();
    });
}

void SimpleRunnerManager::CrowdGathered() {
    // Stops Update and with it the run clock, so the fight adds nothing to the run time.
    enabled(false);
    OnPlayerCollectedFriends(playerManager.get());
}

void SimpleRunnerManager::OnPlayerCollectedFriends(IPlayerManager* player) {
    if (zorvoBattleManager) {
        // Subscribed before the fight begins, so that a result raised straight away is heard.
        zorvoBattleManager->OnResultChanged.Add(this, &SimpleRunnerManager::BattleResultChanged);
        zorvoBattleManager->OnPlayerCollectedFriends(player, runnerResults);
    }
    IRunnerManager::OnPlayerCollectedFriends(player);
    OnPlayerFinished.Invoke(runnerResults, levelData);
}

void SimpleRunnerManager::BattleResultChanged(IPlayerManager* player, BattleRestult battle) {
    battleRestult = battle;
    OnBattleResultChanged.Invoke(battle, runnerResults, levelData);
    // Results in the middle of the fight are only passed on; the first one with a win or a loss
    // ends it, and a win takes precedence if both are set.
    if (!battle.isWin && !battle.isLost) return;
    zorvoBattleManager->OnResultChanged.Remove(this, &SimpleRunnerManager::BattleResultChanged);
    if (battle.isWin) {
        Won(battle);
    } else {
        Lost(player);
    }
}

void SimpleRunnerManager::Won(BattleRestult battle) {
    battleRestult = battle;
    RemoveRunnerSubscriptions();
    // Set before the two events, which carry the results. Unlike a loss, a win ends at once,
    // without a delay.
    runnerResults.isWin = true;
    OnBattlerEnded.Invoke(runnerResults, battle, levelData);
    OnEnd.Invoke(runnerResults, levelData, battle);
}

// Reached from the road and from a lost fight. The passed count is only read here: with 6 levels
// passed before the run, a loss on the road reports 6, a lost fight 7, since EndPath has already
// counted the level.
void SimpleRunnerManager::Lost(IPlayerManager* player) {
    RemoveRunnerSubscriptions();
    runnerResults.level = GetPassedLevelsCount();
    playerManager->StopRun(arenaManager.get(), runnerResults);
    // A second loss restarts the wait instead of leaving two routines that would each raise OnEnd.
    StopRoutine(endRun);
    OnPlayerLost(player);
    endRun = StartRoutine(EndRoutine());
}

// Raises the final result 0.25 seconds after the loss and OnEnd 4 seconds later, at 4.25. On the
// road the clock is still on during the first wait, so a loss at 30.9 seconds is reported as 31.
engine::Routine SimpleRunnerManager::EndRoutine() {
    co_await engine::WaitForSeconds(kLostResultDelay);
    RaiseFinalResult();
    co_await engine::WaitForSeconds(kLostEndDelay);
    enabled(false);
    battleRestult = BattleRestult::Emty();
    OnEnd.Invoke(runnerResults, levelData, battleRestult);
}

}  // namespace Duvevidi::Runner
