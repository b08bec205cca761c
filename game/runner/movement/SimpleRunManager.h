#pragma once
#include "game/runner/movement/RoadRunManager.h"

namespace Duvevidi::Runner {

// Runs on without stopping; the finger only steers.
class SimpleRunManager : public RoadRunManager {
protected:
    bool Moves() const override { return true; }
};

}  // namespace Duvevidi::Runner
