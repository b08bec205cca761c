/*
 * Passes the end of the road on to the arena and keeps the count of passed levels in the settings
 * store, where it starts at 0.
 */
#include "game/core/contracts/IRunnerManager.h"

#include "engine/persistence/Prefs.h"
#include "engine/reflect/Reflector.h"
#include "game/player/IPlayerManager.h"
#include "game/runner/arena/IArenaManager.h"

namespace Duvevidi::Runner {

void IRunnerManager::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("playerManagerPrefab", playerManagerPrefab);
    r.Field("runConfig", runConfig);
}

// Needs both the player and the current run's arena to be set.
void IRunnerManager::OnPlayerCollectedFriends(Player::IPlayerManager* player) {
    arenaManager->OnPlayerFinished(player->transform());
}

int IRunnerManager::GetPassedLevelsCount() const { return engine::Prefs::GetInt(kPassedLevelsCountKey, 0); }

// This overload stores the count.
void IRunnerManager::GetPassedLevelsCount(int value) { engine::Prefs::SetInt(kPassedLevelsCountKey, value); }

}  // namespace Duvevidi::Runner
