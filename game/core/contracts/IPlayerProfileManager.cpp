/*
 * Takes the player record from the data manager, which must not be null, and keeps it shared.
 */
#include "game/core/contracts/IPlayerProfileManager.h"

#include "game/core/contracts/IDataManager.h"

namespace Duvevidi {

IPlayerProfileManager::~IPlayerProfileManager() = default;

void IPlayerProfileManager::Init(IDataManager* dataManager) { playerData = dataManager->GetPlayerData(); }

}  // namespace Duvevidi
