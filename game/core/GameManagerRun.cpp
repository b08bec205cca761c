// The game manager's part in a run: the runner manager's events, the coins a level pays and the
// analytics and the save's checkpoint at a level's end.
#include "engine/core/SaturatingMath.h"
#include "engine/persistence/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/GameTrace.h"
#include "game/core/LevelRewards.h"

namespace Duvevidi {

// Ties this manager to the runner manager for a run and turns its events into screen updates,
// coins and analytics. Coins come in separate parts: the run's own in OnRunnerRestult, the
// battle's in OnBattleResultChanged, and a share for an unfinished road in OnRunnerEnd. Coins are
// added before the level's result is reported, because FillLevelParams copies the player's current
// sum. OnRunnerEnd closes the run by dropping the subscriptions.
void GameManager::SubscribeRunner() {
    Runner::IRunnerManager& runner = RunnerManager();
    SubscribeOnce(runner.OnRunnerDamage, &GameManager::OnRunnerDamage);
    SubscribeOnce(runner.OnPlayerFinished, &GameManager::OnPlayerFinished);
    SubscribeOnce(runner.OnBattlerEnded, &GameManager::OnBattlerEndedPlayerWin);
    SubscribeOnce(runner.OnRunnerRestultChanged, &GameManager::OnRunnerRestultChanged);
    SubscribeOnce(runner.OnBattleResultChanged, &GameManager::OnBattleResultChanged);
    SubscribeOnce(runner.OnRunnerRestult, &GameManager::OnRunnerRestult);
    SubscribeOnce(runner.OnEnd, &GameManager::OnRunnerEnd);
    SubscribeOnce(runner.OnDidnotRunToTheFinish, &GameManager::OnDidnotRunToTheFinish);
}

void GameManager::UnsubscribeRunner() {
    Runner::IRunnerManager& runner = RunnerManager();
    // OnRunnerRestult is not in this list: its handler removes itself when it runs.
    runner.OnEnd.Remove(this, &GameManager::OnRunnerEnd);
    runner.OnDidnotRunToTheFinish.Remove(this, &GameManager::OnDidnotRunToTheFinish);
    runner.OnRunnerDamage.Remove(this, &GameManager::OnRunnerDamage);
    runner.OnPlayerFinished.Remove(this, &GameManager::OnPlayerFinished);
    runner.OnBattlerEnded.Remove(this, &GameManager::OnBattlerEndedPlayerWin);
    runner.OnRunnerRestultChanged.Remove(this, &GameManager::OnRunnerRestultChanged);
    runner.OnBattleResultChanged.Remove(this, &GameManager::OnBattleResultChanged);
}

void GameManager::OnRunnerRestultChanged(RunnerRestult run, LevelData level) {
    if (UI::IRunnerMainUI* screen = MainUI().GetRunnerUI()) screen->SetResult(run, level);
}

void GameManager::OnPlayerFinished(RunnerRestult, LevelData) {
    if (UI::IRunnerMainUI* screen = MainUI().GetRunnerUI()) screen->OpenBattlerUI();
}

void GameManager::OnBattleResultChanged(BattleRestult battle, RunnerRestult run, LevelData level) {
    UI::IRunnerMainUI* screen = MainUI().GetRunnerUI();
    if (screen) screen->SetBattleResult(battle);
    // A result with neither flag set only refreshes the screen. Each call with isWin set moves the
    // boss on and pays again, so a win has to be raised once.
    if (battle.isWin) {
        StoreData& store = *StoreRecord();
        if (store.isBoss) {
            const Store::SkinsConfig* skins = gameConfig->GetStoreConfig()->GetSkinsConfig();
            const int bossCount = skins ? static_cast<int>(skins->GetBossItems().size()) : 0;
            // Goes round the boss list: with 3 bosses the index runs 0, 1, 2 and back to 0. An
            // empty list or no skins configuration gives 0.
            store.bossIndex = store.bossIndex + 1 >= bossCount ? 0 : store.bossIndex + 1;
            SaveStore();
        }
        // Pays only the part above 1: a multiplier of 1.5 with 200 coins for the level adds 100.
        AddCoins(LevelRewards::BattleWon(battle.multiplier, Run().GetCoinsForLevel()));
        SavePlayer();
    } else if (battle.isLost) {
        // Nothing is left to fight: the hint and the bars go now, not with the lose screen.
        if (screen) screen->CloseBattlerUI();
        // A lost battle still pays the level's full coins, with no multiplier.
        AddCoins(Run().GetCoinsForLevel());
        SavePlayer();
        LevelFail(run, level);
    }
}

void GameManager::OnBattlerEndedPlayerWin(RunnerRestult run, BattleRestult battle, LevelData level) {
    if (UI::IRunnerMainUI* screen = MainUI().GetRunnerUI()) screen->CloseBattlerUI();
    // Adds no coins, as the win was paid in OnBattleResultChanged; this only reports the level.
    LevelFinished(battle, run, level);
}

void GameManager::OnRunnerRestult(RunnerRestult run, LevelData) {
    // Removed before paying, so a second event in the same run cannot add run.coins twice.
    RunnerManager().OnRunnerRestult.Remove(this, &GameManager::OnRunnerRestult);
    AddCoins(run.coins);
    Player()->Update(true);
    SavePlayer();
}

void GameManager::OnDidnotRunToTheFinish(Player::IPlayerManager*, RunnerRestult run, LevelData level) {
    LevelFail(run, level);
}

void GameManager::OnRunnerEnd(RunnerRestult run, LevelData level, BattleRestult battle) {
    UnsubscribeRunner();
    constexpr float kRoadFinished = 0.9999f;
    // The limit lies just under 1, so a full road that rounding leaves slightly short still counts
    // as finished. Below it a share is paid: 0.5 of the road with 100 coins for the level gives
    // 50.
    if (run.runValue01 < kRoadFinished) {
        AddCoins(LevelRewards::LostOnRoad(run.runValue01, Run().GetCoinsForLevel()));
        SavePlayer();
    }
    GameTrace::LevelEnd(run, level, battle);
    if (UI::IRunnerMainUI* screen = MainUI().GetRunnerUI()) screen->SetResultOnEnd(run, level, battle);
    // The level's saves are made safe from a power cut while the end screen comes up, where the
    // disk's wait is not felt as it would be in the run.
    engine::Prefs::Checkpoint();
}

void GameManager::FillLevelParams(const RunnerRestult& run, const LevelData& level) {
    Analytics::DuvevidiParams& params = anlytics->GetParams();
    params.coins = Player()->coins;
    params.reward = run.coins;
    params.levelNumber = level.number;
    params.levelTime = run.runTime;
    params.roadValue = run.GetRunValueProcent();
    params.collectedFriends = run.cFriends;
    params.savedFriends = run.sFriends;
}

void GameManager::LevelFail(RunnerRestult run, LevelData level) {
    FillLevelParams(run, level);
    anlytics->OnLevelFail();
}

void GameManager::LevelFinished(BattleRestult battle, RunnerRestult run, LevelData level) {
    FillLevelParams(run, level);
    // Set between the common parameters and the report, because OnLevelFinish takes no arguments
    // and the multiplier must already be there.
    anlytics->GetParams().multiplier = battle.multiplier;
    anlytics->OnLevelFinish();
}

// The sum stops at the limits of int instead of wrapping: 2147483600 plus 100 gives 2147483647. A
// negative amount takes coins away, as the paid unlock does. Nothing is saved here, so callers
// follow with SavePlayer.
void GameManager::AddCoins(int coins) { Player()->coins = engine::SaturatingAdd(Player()->coins, coins); }

}  // namespace Duvevidi
