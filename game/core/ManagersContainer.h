/*
 * Holds references to the game's managers so that GameManager can reach them through a single
 * object. The references are public, and GameManager uses them directly; the getters offer the
 * same managers as plain pointers. The container does no work of its own.
 */
#pragma once
// The one place that references every manager of the game; set up in the scene.
#include "engine/core/Ref.h"
#include "game/core/config/GameConfig.h"
#include "game/core/contracts/IAudioManager.h"
#include "game/core/contracts/IDataManager.h"
#include "game/core/contracts/IManagersContainer.h"
#include "game/core/contracts/IPlayerProfileManager.h"
#include "game/core/contracts/IRunnerManager.h"
#include "game/core/contracts/ISettingsManager.h"
#include "game/core/contracts/IShowSkinManager.h"
#include "game/core/contracts/ui/IMainUI.h"
#include "game/store/IStoreManager.h"

namespace Duvevidi {

// The ads and tutorial managers that GameManager also takes from the container are not declared
// here; they come from the base class.
class ManagersContainer : public Plenko::IManagersContainer<GameConfig> {
public:
    // GameManager dereferences these without a check, so they must be set before its Start runs.
    engine::Ref<IDataManager> dataManager;
    engine::Ref<IPlayerProfileManager> playerProfileManager;
    engine::Ref<UI::IMainUI> mainUI;
    engine::Ref<Runner::IRunnerManager> runnerManager;
    engine::Ref<Store::IStoreManager> storeManager;
    engine::Ref<IShowSkinManager> showSkinManager;
    engine::Ref<ISettingsManager> settingsManager;
    engine::Ref<Audio::IAudioManager> audioManager;

    void Reflect(engine::Reflector& r) override;

    // Where a container could prepare its managers; the managers need nothing yet.
    void Init() {}

    // The getters hand out the reference's current pointer and pass on no ownership.
    IDataManager* GetDataManager() const { return dataManager.get(); }
    IPlayerProfileManager* GetPlayerProfileManager() const { return playerProfileManager.get(); }
    UI::IMainUI* GetMainUI() const { return mainUI.get(); }
    Runner::IRunnerManager* GetRunnerManager() const { return runnerManager.get(); }
    Store::IStoreManager* GetStoreManager() const { return storeManager.get(); }
    IShowSkinManager* GetShowSkinManager() const { return showSkinManager.get(); }
    ISettingsManager* GetSettingsManager() const { return settingsManager.get(); }
    Audio::IAudioManager* GetAudioManager() const { return audioManager.get(); }
};

}  // namespace Duvevidi
