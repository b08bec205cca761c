/*
 * Takes the settings record from the data manager, which must not be null, and keeps it shared.
 */
#include "game/core/contracts/ISettingsManager.h"

#include "game/core/contracts/IDataManager.h"

namespace Duvevidi {

ISettingsManager::~ISettingsManager() = default;

void ISettingsManager::Init(IDataManager* dataManager) { settingsData = dataManager->GetSettingsData(); }

}  // namespace Duvevidi
