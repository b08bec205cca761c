#pragma once
// Grants the skins tab's gift the first time the store opens: unlocks it, saves the store record
// and points at a copy of the gift's cell above the overlay; pressing the copy chooses the gift.
// Nothing raises its trigger yet, so it is placed in no tutorial group.
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/tutorial/TavelTutorialState.h"
#include "game/ui/StoreItemUI.h"
#include "game/ui/StoreTabUI.h"

namespace Duvevidi::Tutorials {

class GiftTutorial : public TavelTutorialState {
public:
    engine::Ref<Store::IStoreManager> storeManager;      // set when started
    engine::Ref<Runner::IRunnerManager> runnerManager;  // set when started
    engine::Ref<UI::IStoreMainUI> storeMainUI;
    engine::Ref<UI::StoreItemUI> giftItemUI;   // the gift's cell in the store list
    engine::Ref<UI::StoreItemUI> storeItemUI;  // its copy above the overlay
    engine::Ref<UI::StoreTabUI> cStoreTabUI;
    int cIndex = 0;

    void StartState() override;
    bool IsForceTutorial() const override { return true; }
    bool IsReadyOnStart() const override { return false; }

    // The store has opened (its hub's OnOpened).
    void OnStoreOpened();
    // The copy of the gift's cell was pressed.
    void OnGiftClicked();

private:
    UI::IMainUI& MainUI() const { return *GetContainer()->GetMainUI(); }
    // Two frame ends later the store's cells are laid out, so the copy lands on the cell.
    engine::Routine ShowGiftCopy();
};

}  // namespace Duvevidi::Tutorials
