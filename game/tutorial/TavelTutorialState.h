#pragma once
// The base of the game's tutorial states: what each is handed at Init, the overlay and hand of
// the tutorial manager, and lifting a control above the overlay and giving it back.
#include "engine/core/Ref.h"
#include "game/core/ManagersContainer.h"
#include "game/core/config/GameConfig.h"
#include "game/tutorial/ITutorialState.h"
#include "game/tutorial/TutorialObject.h"

namespace Duvevidi::Tutorials {

class TavelTutorialState : public Plenko::Tutorials::ITutorialState {
public:
    GameConfig* GetGameConfig() const { return gameConfig_.get(); }
    ManagersContainer* GetContainer() const { return container_.get(); }

    // Keeps the two when they are the game's own configuration and container, else nothing.
    void Init(engine::Object* gameConfig, engine::Object* container) override;
    // Shows the overlay for a forced state that is ready on start; every state calls this first.
    void StartState() override;
    void ShowHand(const engine::Vec3& position) override;
    void HideHand() override;

protected:
    // The tutorial manager and its overlay; null once the tutorial layer is gone, which a state
    // that completes before it is done with the overlay (the gift) may see.
    ManagersContainer::TutorialManager* Tutorials() const { return GetContainer()->GetTutorialManager(); }
    engine::RectTransform* Back() const;
    void ShowBack(bool shown) const;
    // Under the overlay as its first child, keeping its place on screen: above the overlay's own
    // image and below the hand.
    void Lift(TutorialObject& anchor) const;
    // Back under its home, keeping its place on screen.
    void Return(TutorialObject& anchor) const;

private:
    engine::Ref<GameConfig> gameConfig_;
    engine::Ref<ManagersContainer> container_;
};

}  // namespace Duvevidi::Tutorials
