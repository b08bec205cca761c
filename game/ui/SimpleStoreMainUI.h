#pragma once
// The store screen: the Skins and Colors tabs, their tab buttons and the back button. It turns
// a cell press into the skin choice it reports, and a tab's buttons into its own events naming
// that tab; the flow controller decides what follows.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/contracts/ui/IStoreMainUI.h"
#include "game/ui/ColorsTabUI.h"
#include "game/ui/SkinsTabUI.h"

namespace Duvevidi::UI {

class SimpleStoreMainUI : public IStoreMainUI {
public:
    engine::Ref<engine::Button> backButton;
    engine::Ref<SkinsTabUI> skinsTabUI;
    engine::Ref<ColorsTabUI> colorsTabUI;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    // The first gift of the tab's catalogue with its cell; index 0 and nulls when there is none.
    StoreItemUI* GetGiftItem(StoreTabType storeTabType, int& index, StoreTabUI*& storeTabUI) override;
    void Init(std::shared_ptr<StoreData> storeData) override;
    // Opens the tab and lets the tab buttons switch from then on.
    void Show(int tabIndex) override;
    // The main UI's counter shows the balance; the store has nothing to update.
    void SetPlayerData(std::shared_ptr<PlayerData> playerData) override;

private:
    void RaiseBack() { OnBackButton.Invoke(); }
    void OnItemChoosed(int index);
    void OnColorChoosed(int index);
    void ListenToTab(StoreTabUI& tab);
};

}  // namespace Duvevidi::UI
