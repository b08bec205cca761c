#pragma once
#include "game/runner/arena/BaseArenaManager.h"

namespace Duvevidi::Runner {

// Puts a finished runner at the end of the road; the finish is not told.
class SimpleArenaManager : public BaseArenaManager {
public:
    void OnPlayerFinished(engine::Transform* player) override;
};

}  // namespace Duvevidi::Runner
