#pragma once
// The tutorial layer of a test scene: the overlay, an inactive hand template and the manager on
// an object of its own (hiding the tutorial destroys that object).
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/SimpleTutorialManager.h"
#include "game/tutorial/TutorialsHand.h"

namespace Duvevidi::testing {

struct TutorialLayer {
    explicit TutorialLayer(engine::Scene& scene) {
        engine::GameObject* overlay = scene.CreateGameObject("Back");
        back = &engine::EnsureRectTransform(*overlay);
        back->position({200, 300, 0});
        overlay->SetActive(false);
        engine::GameObject* template_ = scene.CreateGameObject("HandTemplate");
        template_->SetActive(false);
        manager = scene.CreateGameObject("Tutorials")->AddComponent<Plenko::Tutorials::SimpleTutorialManager>();
        manager->back = back;
        manager->tutorialsHand = template_->AddComponent<Tutorials::TutorialsHand>();
    }

    engine::RectTransform* back = nullptr;
    Plenko::Tutorials::SimpleTutorialManager* manager = nullptr;
};

}  // namespace Duvevidi::testing
