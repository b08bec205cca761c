/*
 * Loads and saves the player, store, tutorial and settings records through StoredRecords, which
 * handles the JSON text. Each getter starts from a fresh record and falls back to a default when
 * nothing readable is stored. Nothing is cached here: two calls to one getter give separate
 * objects, so code that must see the same changes has to share one of them.
 */
#include "game/core/persistence/SimpleDataManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/config/PlayerProfileConfig.h"
#include "game/core/persistence/StoredRecords.h"
#include "game/store/DefaultStoreData.h"

ENGINE_REGISTER_TYPE(Duvevidi::SimpleDataManager, "SimpleDataManager")

namespace Duvevidi {
namespace {

// Stands in for a catalogue the configuration lacks: nothing unlocked, every default at 0.
const Store::StoreConfig& CatalogueOrEmpty(const Store::StoreConfig* catalogue, const char* what) {
    // Static, so the reference returned below stays valid after the call.
    static const Store::StoreConfig kEmpty;
    if (catalogue) return *catalogue;
    engine::Log::Warning("data manager: no store catalogue for ", what, "; the new store record starts empty");
    return kEmpty;
}

}  // namespace

template <class R> void SimpleDataManager::Save(const char* key, const std::shared_ptr<R>& record) {
    // An empty pointer must stop here, before it is dereferenced below; the text already stored
    // stays as it was.
    if (!record) {
        engine::Log::Warning("data manager: asked to save \"", key, "\" without a record; nothing written");
        return;
    }
    StoredRecords::Write(key, *record);
}

int SimpleDataManager::StartCoins() const {
    const GameConfig* config = GetGameConfig();
    const PlayerProfileConfig* profile = config ? config->GetPlayerProfileConfig() : nullptr;
    if (profile) return profile->GetStartCoins();
    engine::Log::Warning("data manager: the game configuration has no player profile; a new player starts with 0 coins");
    return 0;
}

std::shared_ptr<PlayerData> SimpleDataManager::GetPlayerData() {
    auto data = std::make_shared<PlayerData>();
    // Start coins are given when the record is absent or unreadable; a stored balance of 0 is read
    // normally and stays 0.
    if (!StoredRecords::Read(PlayerDataKey, *data)) data->coins = StartCoins();
    return data;
}

void SimpleDataManager::SavePlayerData(const std::shared_ptr<PlayerData>& playerData) { Save(PlayerDataKey, playerData); }

std::shared_ptr<StoreData> SimpleDataManager::GetStoreData(const Store::StoreConfig* storeConfig) {
    auto data = std::make_shared<StoreData>();
    // On failure this blank record is dropped, because a new store record is built from the
    // catalogues instead of plain zeros.
    if (StoredRecords::Read(StoreDataKey, *data)) return data;
    const GameConfig* config = GetGameConfig();
    // The lists come from the caller's catalogue and the defaults from the configured one; either
    // may be missing on its own, and the warning says which.
    return Store::MakeDefaultStoreData(CatalogueOrEmpty(storeConfig, "its lists"),
                                       CatalogueOrEmpty(config ? config->GetStoreConfig() : nullptr, "its defaults"));
}

void SimpleDataManager::SaveStoreData(const std::shared_ptr<StoreData>& storeData) { Save(StoreDataKey, storeData); }

std::shared_ptr<Plenko::Tutorials::TutorialStateData> SimpleDataManager::GetTutorialState() {
    auto data = std::make_shared<Plenko::Tutorials::TutorialStateData>();  // group 0, nothing done
    // The result can be ignored: a failed read leaves the default untouched.
    StoredRecords::Read(TutorialStateKey, *data);
    return data;
}

void SimpleDataManager::SaveTutorialState(const std::shared_ptr<Plenko::Tutorials::TutorialStateData>& tutorialState) {
    Save(TutorialStateKey, tutorialState);
}

std::shared_ptr<SettingsData> SimpleDataManager::GetSettingsData() {
    auto data = std::make_shared<SettingsData>();  // every switch on
    StoredRecords::Read(SettingsKey, *data);
    return data;
}

void SimpleDataManager::SaveSettingsData(const std::shared_ptr<SettingsData>& settingsData) {
    Save(SettingsKey, settingsData);
}

}  // namespace Duvevidi
