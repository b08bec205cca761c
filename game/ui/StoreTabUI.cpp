/*
 * Runs one store tab: builds the grid of cells, passes presses on as events, and plays the unlock
 * sweep and the error popup as routines that span many frames. A cell press first resets the other
 * chosen cells, then goes out through OnItemClicked, then reaches the subclass in SkinChoosed. The
 * handle animateAndUnlockItem is the state shared by these paths: while it runs, cell presses are
 * dropped and both buttons stay off. It must therefore be cleared before anything that asks
 * IsSweeping, both when the sweep ends and when Close cuts it short.
 */
#include "game/ui/StoreTabUI.h"

#include <utility>

#include "engine/reflect/Reflector.h"
#include "engine/scene/Instantiate.h"

namespace Duvevidi::UI {

void StoreTabUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("unlockDeltaTime", unlockDeltaTime);
    r.Field("adButton", adButton);
    r.Field("buyButton", buyButton);
    r.Field("errorContent", errorContent);
    r.Field("errorText", errorText);
    r.Field("adButtonText", adButtonText);
    r.Field("buyButtonText", buyButtonText);
    r.Field("itemsContent", itemsContent);
    r.Field("storeItemUIPrefab", storeItemUIPrefab);
    r.Field("tabType", tabType);
}

void StoreTabUI::Awake() {
    adButton->onClick.AddListener(engine::Delegate<>(this, &StoreTabUI::RaiseAdClicked));
    buyButton->onClick.AddListener(engine::Delegate<>(this, &StoreTabUI::RaiseUnlockClicked));
    errorContent->gameObject()->SetActive(false);
}

StoreItemUI* StoreTabUI::GetStoreItemUI(int index) const {
    if (index < 0 || index >= static_cast<int>(storeItemUIs.size())) return nullptr;
    return storeItemUIs[static_cast<std::size_t>(index)].get();
}

// The old sweep is stopped before its handle is overwritten; otherwise both would go on changing
// the same cells and the first could no longer be stopped.
void StoreTabUI::UnlockItem(int index) {
    StopRoutine(animateAndUnlockItem);
    animateAndUnlockItem = StartRoutine(AnimateAndUnlockItem(index));
}

void StoreTabUI::UpdataStoreData(std::shared_ptr<StoreData> record) {
    // A press on the open tab refreshes it mid-sweep; the sweep itself frees the buttons.
    SetButtonsPressable(!IsSweeping());
    // The parameter is its own copy of the pointer, so the sweep can pass storeData itself and
    // have it moved back unharmed.
    storeData = std::move(record);
}

void StoreTabUI::SetButtonsPressable(bool pressable) {
    for (engine::Button* button : {adButton.get(), buyButton.get()}) {
        button->interactable = pressable;
        button->RefreshTint();
    }
}

void StoreTabUI::Show() {
    gameObject()->SetActive(true);
    if (!itemsMade_) {
        // MakeItems animates each cell as it makes it, so returning here keeps the first showing
        // from playing the animation twice.
        MakeItems();
        return;
    }
    for (auto& cell : storeItemUIs) cell->Animate();
}

void StoreTabUI::MakeItems() {
    // Set even when there are no entries, so the grid is built once and a later change in
    // GetItemsLenght adds no cells.
    itemsMade_ = true;
    storeItemUIs.clear();
    for (int i = 0; i < GetItemsLenght(); ++i) {
        StoreItemUI* cell = engine::Instantiate(storeItemUIPrefab.get(), itemsContent->transform());
        // The cell is not in storeItemUIs yet: for i = 2 the list holds two cells, so
        // GetStoreItemUI(2) still returns null inside ItemCreated.
        ItemCreated(i, cell);
        const engine::Ref<StoreItemUI> pressed(cell);
        cell->OnClicked.Add(engine::Delegate<>([this, i, pressed] {
            // A lit cell looks chosen but may still be locked.
            if (IsSweeping()) return;
            UnselectItems(pressed.get());
            ItemClicked(i, pressed.get());
        }));
        cell->Animate();
        storeItemUIs.emplace_back(cell);
    }
}

void StoreTabUI::ItemClicked(int index, StoreItemUI* storeItemUI) {
    OnItemClicked.Invoke(index);
    SkinChoosed(index, storeItemUI);
}

// Locked cells are left alone. With a null `selected`, every chosen cell is reset.
void StoreTabUI::UnselectItems(StoreItemUI* selected) {
    for (auto& cell : storeItemUIs)
        if (cell.get() != selected && cell->GetState() == Store::StoreItemState::Selected)
            cell->SetState(Store::StoreItemState::Unlocked);
}

// With the default step of 0.5 s and three locked cells, one of them the target, two cells are lit
// for 1 s, then come a 0.5 s pause and 0.5 s on the target: 2 s in all. An index past the cells
// gives a null target, and the sweep then ends after the pause.
engine::Routine StoreTabUI::AnimateAndUnlockItem(int index) {
    SetButtonsPressable(false);
    const engine::Ref<StoreItemUI> target(GetStoreItemUI(index));
    for (std::size_t i = 0; i < storeItemUIs.size(); ++i) {
        StoreItemUI* cell = storeItemUIs[i].get();
        // Only cells found Locked are lit, so putting them back to Locked below restores what they
        // were.
        if (cell == target.get() || cell->GetState() != Store::StoreItemState::Locked) continue;
        cell->SetState(Store::StoreItemState::Selected);
        co_await engine::WaitForSeconds(unlockDeltaTime);
        storeItemUIs[i]->SetState(Store::StoreItemState::Locked);
    }
    co_await engine::WaitForSeconds(unlockDeltaTime);
    if (target) {
        target->SetState(Store::StoreItemState::Selected);
        co_await engine::WaitForSeconds(unlockDeltaTime);
        target->SetState(Store::StoreItemState::Unlocked);
    }
    animateAndUnlockItem.Clear();  // done: the buttons may be pressed again
    // Has to follow the Clear, or IsSweeping would still hold and the buttons would stay off. The
    // call is virtual, so a subclass's override runs too.
    UpdataStoreData(storeData);
}

void StoreTabUI::StartErrorMessage(const std::string& message) { StartRoutine(ShowErrorMessageAndClose(message)); }

// The message is taken by value because the routine outlives the call that started it, and the
// caller's string may be gone by then.
engine::Routine StoreTabUI::ShowErrorMessageAndClose(std::string message) {
    errorContent->gameObject()->SetActive(true);
    errorContent->Play();
    errorText->text = std::move(message);
    while (errorContent->IsPlaying()) co_await engine::WaitForNextFrame();
    errorContent->gameObject()->SetActive(false);
}

void StoreTabUI::Close() {
    errorContent->gameObject()->SetActive(false);
    // A hidden tab's routines end; the cells it had lit must not stay lit, nor the new entry locked.
    if (IsSweeping()) {
        StopRoutine(animateAndUnlockItem);
        // From here IsSweeping is false, but the buttons the sweep turned off stay off until the
        // next UpdataStoreData.
        animateAndUnlockItem.Clear();
        ShowRecordStates();
    }
    gameObject()->SetActive(false);
}

void StoreTabUI::ShowRecordStates() {
    for (int i = 0; i < static_cast<int>(storeItemUIs.size()); ++i) storeItemUIs[static_cast<std::size_t>(i)]->SetState(RecordState(i));
}

}  // namespace Duvevidi::UI
