#pragma once
// The finish line of the arena, whose trigger the runner takes as the end of the road.
#include "engine/scene/Transform.h"

namespace Duvevidi::Runner {

class IFinishManager : public engine::Component {
public:
    virtual void OnPlayerFinished(engine::Transform* player) = 0;
};

// The finish reacts to nothing: the runner, the crowd and the battle do the rest.
class SimpleFinishManager : public IFinishManager {
public:
    void OnPlayerFinished(engine::Transform*) override {}
};

class ZorvoFinishManager : public IFinishManager {
public:
    void OnPlayerFinished(engine::Transform*) override {}
};

}  // namespace Duvevidi::Runner
