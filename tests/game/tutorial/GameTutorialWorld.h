#pragma once
// The flow controller's test world with the real tutorial layer, the run configuration's
// tutorial run, and UI anchors at known places on screen.
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialObject.h"
#include "game/tutorial/TutorialsHand.h"
#include "tests/game/core/GameManagerFixture.h"
#include "tests/game/tutorial/TutorialLayer.h"

namespace Duvevidi::testing {

struct GameTutorialWorld : GameWorld {
    GameTutorialWorld() {
        container->tutorialManager = layer.manager;
        run->tutorialRunningCount = 3;
    }

    // An anchor of type T at `at` on screen under a home of its own.
    template <class T> T* Anchor(const std::string& name, engine::Vec3 at) {
        engine::RectTransform& home = engine::EnsureRectTransform(*scene.CreateGameObject(name + "Home"));
        home.position({at.x - 30, at.y - 30, 0});
        engine::RectTransform& rect = engine::EnsureRectTransform(*scene.CreateGameObject(name, &home));
        rect.position(at);
        auto* anchor = rect.gameObject()->AddComponent<T>();
        anchor->parent = &home;
        return anchor;
    }
    // Puts `state` in a group of its own under the next group index.
    template <class T> T* InGroup(T* state) {
        Plenko::Tutorials::TutorialStateGroup group;
        group.tutorialGroupIndex = static_cast<int>(layer.manager->tutorialGroups.size());
        group.tutorialStates.push_back(state);
        layer.manager->tutorialGroups.push_back(group);
        return state;
    }
    template <class T> T* State() { return scene.CreateGameObject("State")->AddComponent<T>(); }

    // Starts the game and lets the splash end, which starts the stored group.
    void StartUp() {
        StartGame();
        ui->splashDone();
    }
    bool BackShown() const { return back && back->gameObject()->activeSelf(); }
    Plenko::Tutorials::ITutorialsHand* Hand() const { return managerRef ? managerRef->hand.get() : nullptr; }
    bool HandShown() const { return Hand() && Hand()->gameObject()->activeSelf(); }
    bool IsLifted(const Tutorials::TutorialObject& anchor) const {
        return anchor.transform()->parent() == back.get() && anchor.transform()->GetSiblingIndex() == 0;
    }
    bool IsHome(const Tutorials::TutorialObject& anchor) const {
        return anchor.transform()->parent() == anchor.GetStartParent();
    }

    TutorialLayer layer{scene};
    engine::Ref<engine::RectTransform> back{layer.back};
    engine::Ref<Plenko::Tutorials::SimpleTutorialManager> managerRef{layer.manager};
};

}  // namespace Duvevidi::testing
