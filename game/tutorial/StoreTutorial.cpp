/*
 * Guides the player through two presses, the store button and then the unlock button.
 * OnStoreButton puts the first back and calls OnStoreOpened, which shows the overlay and starts
 * the routine that lifts the second. OnUnlockClicked undoes that and reports completion;
 * OnBackToSlots can also complete the state, judging by the price indices alone.
 */
#include "game/tutorial/StoreTutorial.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Tutorials {

void StoreTutorial::Reflect(engine::Reflector& r) {
    TavelTutorialState::Reflect(r);
    r.Field("storeButton", storeButton);
}

void StoreTutorial::StartState() {
    TavelTutorialState::StartState();
    playerProfileManager = GetContainer()->GetPlayerProfileManager();
}

void StoreTutorial::OnStoreButton() {
    Return(*storeButton);
    HideHand();
    ShowBack(false);
    OnStoreOpened();
}

void StoreTutorial::OnStoreOpened() {
    storeMainUI = GetContainer()->GetMainUI()->GetStoreUI();
    unlockButton = storeMainUI->GetStoreTutorialHelper()->GetTutorialUnlockButton();
    ShowBack(true);
    // A first position for the hand; LiftUnlockButton sets it again once the layout has settled.
    ShowHand(unlockButton->transform()->position());
    storeMainUI->OnUnlockClicked.Remove(this, &StoreTutorial::OnUnlockClicked);
    storeMainUI->OnUnlockClicked.Add(this, &StoreTutorial::OnUnlockClicked);
    lifting_ = StartRoutine(LiftUnlockButton());
}

engine::Routine StoreTutorial::LiftUnlockButton() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    if (!unlockButton) co_return;
    Lift(*unlockButton);
    ShowHand(unlockButton->transform()->position());
}

void StoreTutorial::OnUnlockClicked(UI::StoreTabUI*) {
    storeMainUI->OnUnlockClicked.Remove(this, &StoreTutorial::OnUnlockClicked);
    // Left running, the routine would move the button onto the overlay after it had been put back.
    StopRoutine(lifting_);  // pressed before the button was lifted
    Return(*unlockButton);
    unlockButton->transform()->SetAsFirstSibling();
    HideHand();
    ShowBack(false);
    OnStateComplited.Invoke();
}

void StoreTutorial::OnBackToSlots() {
    const StoreData& store = *GetContainer()->GetStoreManager()->GetStoreData();
    // Items at 1 with colours at 0 is not enough; items at 2 or colours at 1 completes.
    if (store.GetItemsPriceIndex() > 1 || store.GetColorsPriceIndex() > 0) OnStateComplited.Invoke();
}

ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::StoreTutorial, "StoreTutorial")

}  // namespace Duvevidi::Tutorials
