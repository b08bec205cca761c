#pragma once
// The game's four records as JSON text in the settings store. A record that is not stored yet
// comes back as the default one and stays unwritten until it is first saved.
#include <memory>

#include "game/core/contracts/IDataManager.h"

namespace Duvevidi {

class SimpleDataManager : public IDataManager {
public:
    static constexpr const char* PlayerDataKey = "PlayerData";
    static constexpr const char* StoreDataKey = "StoreData";
    static constexpr const char* TutorialStateKey = "TutorialState";
    static constexpr const char* SettingsKey = "SettingsKey";

    std::shared_ptr<PlayerData> GetPlayerData() override;
    void SavePlayerData(const std::shared_ptr<PlayerData>& playerData) override;
    std::shared_ptr<StoreData> GetStoreData(const Store::StoreConfig* storeConfig) override;
    void SaveStoreData(const std::shared_ptr<StoreData>& storeData) override;
    std::shared_ptr<Plenko::Tutorials::TutorialStateData> GetTutorialState() override;
    void SaveTutorialState(const std::shared_ptr<Plenko::Tutorials::TutorialStateData>& tutorialState) override;
    std::shared_ptr<SettingsData> GetSettingsData() override;
    void SaveSettingsData(const std::shared_ptr<SettingsData>& settingsData) override;

private:
    template <class R> void Save(const char* key, const std::shared_ptr<R>& record);
    int StartCoins() const;
};

}  // namespace Duvevidi
