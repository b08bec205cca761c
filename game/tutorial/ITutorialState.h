#pragma once
// One tutorial step: waits for its own trigger in the game and reports once when its goal is
// reached. The states of a group run side by side.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Plenko::Tutorials {

class ITutorialState : public engine::Component {
public:
    // Raised once, when the state's goal is reached.
    engine::Event<> OnStateComplited;

    // Hands the state the game's configuration and manager container; a state keeps only the
    // types it knows.
    virtual void Init(engine::Object* gameConfig, engine::Object* container) = 0;
    // Begins to wait for the trigger.
    virtual void StartState() = 0;
    // A forced state dims the screen and lifts its target above the overlay.
    virtual bool IsForceTutorial() const = 0;
    // The overlay shows as soon as the state starts.
    virtual bool IsReadyOnStart() const = 0;
    virtual void ShowHand(const engine::Vec3& position) = 0;
    virtual void HideHand() = 0;
};

}  // namespace Plenko::Tutorials
