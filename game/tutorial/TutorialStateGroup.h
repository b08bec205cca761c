#pragma once
// A group of tutorial states that run together; the next group begins once all have completed.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/tutorial/ITutorialState.h"

namespace Plenko::Tutorials {

struct TutorialStateGroup {
    std::string name;  // for the editor only
    int tutorialGroupIndex = 0;
    // A state's position in this list is its entry in the progress record.
    std::vector<engine::Ref<ITutorialState>> tutorialStates;

    void Reflect(engine::Reflector& r);
};

}  // namespace Plenko::Tutorials
