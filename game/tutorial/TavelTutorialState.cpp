/*
 * Gives the tutorial states their common handling of the overlay, the hand and the control being
 * pointed at. ShowHand, HideHand and ShowBack do nothing when there is no overlay.
 */
#include "game/tutorial/TavelTutorialState.h"

namespace Duvevidi::Tutorials {

void TavelTutorialState::Init(engine::Object* gameConfig, engine::Object* container) {
    // An object of another type casts to null.
    gameConfig_ = dynamic_cast<GameConfig*>(gameConfig);
    container_ = dynamic_cast<ManagersContainer*>(container);
}

void TavelTutorialState::StartState() {
    if (IsForceTutorial() && IsReadyOnStart()) ShowBack(true);
}

void TavelTutorialState::ShowHand(const engine::Vec3& position) {
    // GetHand reads the overlay's pose when it has to make a hand, so the overlay is checked
    // first.
    Plenko::Tutorials::ITutorialsHand* hand = Back() ? Tutorials()->GetHand() : nullptr;
    if (!hand) return;
    hand->gameObject()->SetActive(true);
    hand->transform()->position(position);
}

void TavelTutorialState::HideHand() {
    if (!Back()) return;
    if (Plenko::Tutorials::ITutorialsHand* hand = Tutorials()->GetHand()) hand->gameObject()->SetActive(false);
}

engine::RectTransform* TavelTutorialState::Back() const {
    ManagersContainer::TutorialManager* tutorials = Tutorials();
    return tutorials ? tutorials->GetBack() : nullptr;
}

void TavelTutorialState::ShowBack(bool shown) const {
    if (engine::RectTransform* back = Back()) back->gameObject()->SetActive(shown);
}

void TavelTutorialState::Lift(TutorialObject& anchor) const {
    anchor.transform()->SetParent(Back(), true);
    // The hand is a child of the overlay too; placed first, the control does not cover it.
    anchor.transform()->SetAsFirstSibling();
}

// A control not returned would stay under the overlay and be hidden with it.
void TavelTutorialState::Return(TutorialObject& anchor) const {
    anchor.transform()->SetParent(anchor.GetStartParent(), true);
}

}  // namespace Duvevidi::Tutorials
