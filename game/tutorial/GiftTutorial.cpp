/*
 * Gives the player a gift as the store opens, then asks for a press on a copy of its cell.
 * OnStoreOpened does the lasting work at once, ShowGiftCopy builds the copy two frame ends later,
 * and OnGiftClicked passes the press on to the real cell and clears the overlay. StartState has to
 * run first, since it fills storeManager.
 */
#include "game/tutorial/GiftTutorial.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace Duvevidi::Tutorials {

void GiftTutorial::StartState() {
    TavelTutorialState::StartState();
    storeManager = GetContainer()->GetStoreManager();
    runnerManager = GetContainer()->GetRunnerManager();
}

void GiftTutorial::OnStoreOpened() {
    MainUI().GetStoreActions()->OnOpened.Remove(this, &GiftTutorial::OnStoreOpened);
    storeMainUI = MainUI().GetStoreUI();
    UI::StoreTabUI* tab = nullptr;
    giftItemUI = storeMainUI->GetGiftItem(StoreTabType::Skins, cIndex, tab);
    cStoreTabUI = tab;
    if (!giftItemUI || !tab) {
        engine::Log::Warning("GiftTutorial on '", name(), "': the skins tab has no gift to grant");
        // The manager counts completions to close a group, so a state that finds no gift must
        // still report or its group would never finish.
        OnStateComplited.Invoke();
        return;
    }
    storeManager->AddItemIndex(StoreTabType::Skins, cIndex);
    GetContainer()->GetDataManager()->SaveStoreData(storeManager->GetStoreData());
    MainUI().UnlockItem(tab, cIndex);
    ShowBack(true);  // a forced state
    StartRoutine(ShowGiftCopy());
    // The routine has only been started here, so the state completes on the grant and does not
    // wait for the press.
    OnStateComplited.Invoke();
}

engine::Routine GiftTutorial::ShowGiftCopy() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    // The cell or the overlay may be gone after the wait.
    if (!giftItemUI || !Back()) co_return;
    engine::Transform& cell = *giftItemUI->transform();
    UI::StoreItemUI* copy = engine::Instantiate(giftItemUI, cell.position(), cell.rotation(), Back());
    if (!copy) co_return;
    copy->transform()->SetAsFirstSibling();
    copy->SetState(UI::StoreItemUI::StoreItemState::Unlocked);
    copy->OnClicked.Add(this, &GiftTutorial::OnGiftClicked);
    storeItemUI = copy;
    ShowHand(cell.position());
}

void GiftTutorial::OnGiftClicked() {
    storeItemUI->OnClicked.Remove(this, &GiftTutorial::OnGiftClicked);
    giftItemUI->SetState(UI::StoreItemUI::StoreItemState::Selected);
    cStoreTabUI->ItemClicked(cIndex, giftItemUI.get());
    engine::Destroy(storeItemUI->gameObject());
    HideHand();
    ShowBack(false);
}

ENGINE_REGISTER_TYPE(Duvevidi::Tutorials::GiftTutorial, "GiftTutorial")

}  // namespace Duvevidi::Tutorials
