#pragma once
// One tab of the store: a scrolling grid of cells, one per catalogue entry, an unlock button
// with the next price, a video button with its reward and an error popup for a player who
// cannot pay. The tab never changes the store record: the flow controller decides and calls
// back (the unlock sweep, the error message).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/records/StoreData.h"
#include "game/core/records/StoreTabType.h"
#include "game/store/StoreConfig.h"
#include "game/ui/ErrorMessageAnimation.h"
#include "game/ui/StoreItemUI.h"

namespace Duvevidi::UI {

class StoreTabUI : public engine::Component {
public:
    float unlockDeltaTime = 0.5f;  // step time of the unlock sweep
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<ErrorMessageAnimation> errorContent;
    engine::Ref<engine::Text> errorText;
    engine::Ref<engine::Text> adButtonText;
    engine::Ref<engine::Text> buyButtonText;
    engine::Ref<engine::GameObject> itemsContent;  // parent of the cells
    engine::Ref<StoreItemUI> storeItemUIPrefab;
    StoreTabType tabType = StoreTabType::Skins;
    std::vector<engine::Ref<StoreItemUI>> storeItemUIs;  // catalogue order; made on the first Show

    engine::Event<> OnAdClicked;
    engine::Event<> OnUnlockClicked;
    engine::Event<int> OnItemClicked;  // the cell's position

    std::shared_ptr<StoreData> storeData;
    engine::Ref<Store::StoreConfig> storeConfig;  // set by the store screen before each Show
    engine::RoutineHandle animateAndUnlockItem;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    StoreTabType GetTabType() const { return tabType; }
    // Null past the cells.
    StoreItemUI* GetStoreItemUI(int index) const;
    // Plays the unlock sweep ending on `index`, stopping one that still runs.
    virtual void UnlockItem(int index);
    // Keeps the record and makes both buttons pressable, unless a sweep runs.
    virtual void UpdataStoreData(std::shared_ptr<StoreData> storeData);
    // Shows the tab: the cells are made the first time, and replay their appear animation after.
    virtual void Show();
    virtual int GetItemsLenght() const = 0;
    virtual void ItemCreated(int index, StoreItemUI* storeItemUI) = 0;
    // The state the record gives the entry at `index`: chosen, unlocked or locked.
    virtual Store::StoreItemState RecordState(int index) const = 0;
    // Tells of the press first, so the record holds the choice before the tab shows it.
    virtual void ItemClicked(int index, StoreItemUI* storeItemUI);
    virtual void SkinChoosed(int index, StoreItemUI* storeItemUI) = 0;
    virtual void ShowErrorMessage() = 0;

    // Lights every other locked cell once, in order, then the target, which ends Unlocked. While
    // it runs neither button nor any cell can be pressed.
    engine::Routine AnimateAndUnlockItem(int index);
    bool IsSweeping() const { return animateAndUnlockItem.Running(); }
    void SetStoreConfig(Store::StoreConfig* catalogue) { storeConfig = catalogue; }
    // Every chosen cell but `selected` goes back to Unlocked.
    void UnselectItems(StoreItemUI* selected);
    // The popup stays up with `message` for as long as its animation plays.
    engine::Routine ShowErrorMessageAndClose(std::string message);
    // Hides the tab. A sweep it cuts short leaves every cell as the record has it.
    void Close();

protected:
    void StartErrorMessage(const std::string& message);

private:
    void MakeItems();
    void RaiseAdClicked() { OnAdClicked.Invoke(); }
    void RaiseUnlockClicked() { OnUnlockClicked.Invoke(); }
    void SetButtonsPressable(bool pressable);
    void ShowRecordStates();

    bool itemsMade_ = false;
};

}  // namespace Duvevidi::UI
