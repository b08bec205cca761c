#pragma once
// Leads the player from the store button to the store's unlock button and completes at the
// first unlock, or on leaving the store once something beyond the first entries is unlocked.
// Nothing raises its triggers yet, so it is placed in no tutorial group.
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/tutorial/TavelTutorialState.h"

namespace Duvevidi::Tutorials {

class StoreTutorial : public TavelTutorialState {
public:
    engine::Ref<IPlayerProfileManager> playerProfileManager;  // set when started
    engine::Ref<StoreTutorialButton> storeButton;
    engine::Ref<UI::IStoreMainUI> storeMainUI;
    engine::Ref<TutorialUnlockButton> unlockButton;  // named by the store screen

    void Reflect(engine::Reflector& r) override;
    void StartState() override;
    bool IsForceTutorial() const override { return true; }
    bool IsReadyOnStart() const override { return false; }

    // The store button was pressed: give it back, then go on as the store opens.
    void OnStoreButton();
    // The store has opened: point at its unlock button.
    void OnStoreOpened();
    // Back from the store to the slots.
    void OnBackToSlots();

private:
    void OnUnlockClicked(UI::StoreTabUI* storeTabUI);
    // Two frame ends later the store is laid out, so the lifted button keeps its place.
    engine::Routine LiftUnlockButton();

    engine::RoutineHandle lifting_;
};

}  // namespace Duvevidi::Tutorials
