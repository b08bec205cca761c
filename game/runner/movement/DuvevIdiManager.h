#pragma once
#include "game/runner/movement/RoadRunManager.h"

namespace Duvevidi::Runner {

// The game's run: the runner runs only while the finger is on the screen and stands where it
// is when the finger is lifted; physics goes on either way.
class DuvevIdiManager : public RoadRunManager {
protected:
    bool Moves() const override;
    void AfterStep() override;
};

}  // namespace Duvevidi::Runner
