#pragma once
// The UI that lives as long as the game: splash, coin counter, the screens of each state and the
// four hubs that carry the player's presses to the flow controller.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/contracts/ui/IRunnerActions.h"
#include "game/core/contracts/ui/IRunnerMainUI.h"
#include "game/core/contracts/ui/ISettingActions.h"
#include "game/core/contracts/ui/IShowSkinActions.h"
#include "game/core/contracts/ui/IShowSkinMainUI.h"
#include "game/core/contracts/ui/IStoreActions.h"
#include "game/core/contracts/ui/IStoreMainUI.h"
#include "game/core/records/LevelData.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StoreData.h"

namespace Duvevidi::UI {

class IMainUI : public engine::Component {
public:
    // The screens of the current state; empty when there is none.
    engine::Ref<IRunnerMainUI> runnerMainUI;
    engine::Ref<IStoreMainUI> storeMainUI;
    engine::Ref<IShowSkinMainUI> showSkinMainUI;

    IRunnerMainUI* GetRunnerUI() const { return runnerMainUI.get(); }
    IStoreMainUI* GetStoreUI() const { return storeMainUI.get(); }
    IShowSkinMainUI* GetShowSkinUI() const { return showSkinMainUI.get(); }

    virtual IStoreActions* GetStoreActions() = 0;
    virtual IShowSkinActions* GetShowSkinActions() = 0;
    virtual IRunnerActions* GetRunnerActions() = 0;
    virtual ISettingActions* GetSettingActions() = 0;
    // Shows the splash, then calls `complited`.
    virtual void Init(engine::Delegate<> complited) = 0;
    virtual void SetPlayerData(std::shared_ptr<PlayerData> playerData, bool force) = 0;
    // Removes the screens of the state being left.
    virtual void Clear() = 0;
    virtual void InitRunnersUI(std::shared_ptr<StoreData> storeData, LevelData levelData,
                               std::shared_ptr<PlayerData> playerData) = 0;
    virtual void ContinueRunnersUI() = 0;
    virtual void OpenLostScreen() = 0;
    virtual void InitShopUI(std::shared_ptr<StoreData> storeData, std::shared_ptr<PlayerData> playerData) = 0;
    virtual void InitShowSkinUI(std::shared_ptr<StoreData> storeData) = 0;
    virtual void UnlockItem(StoreTabUI* storeTabUI, int index) = 0;
};

}  // namespace Duvevidi::UI
