#pragma once
// Loads and saves the game's four records; makes the default record when none is stored.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/StoreData.h"
#include "game/core/records/TutorialStateData.h"

namespace Duvevidi {

class IDataManager : public engine::Component {
public:
    // The configuration the default records read their starting values from.
    GameConfig* GetGameConfig() const { return gameConfig_.get(); }
    void GetGameConfig(GameConfig* value) { gameConfig_ = value; }
    void SetGameConfig(GameConfig* gameConfig) { GetGameConfig(gameConfig); }

    virtual std::shared_ptr<PlayerData> GetPlayerData() = 0;
    virtual void SavePlayerData(const std::shared_ptr<PlayerData>& playerData) = 0;
    virtual std::shared_ptr<StoreData> GetStoreData(const Store::StoreConfig* storeConfig) = 0;
    virtual void SaveStoreData(const std::shared_ptr<StoreData>& storeData) = 0;
    virtual std::shared_ptr<Plenko::Tutorials::TutorialStateData> GetTutorialState() = 0;
    virtual void SaveTutorialState(const std::shared_ptr<Plenko::Tutorials::TutorialStateData>& tutorialState) = 0;
    virtual std::shared_ptr<SettingsData> GetSettingsData() = 0;
    virtual void SaveSettingsData(const std::shared_ptr<SettingsData>& settingsData) = 0;

private:
    engine::Ref<GameConfig> gameConfig_;
};

}  // namespace Duvevidi
