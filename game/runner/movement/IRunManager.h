#pragma once
// Moves the runner along the road and sideways under the player's finger.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/runner/movement/RunningParams.h"

namespace Duvevidi::Runner {

class IArenaManager;

class BaseRunManager : public engine::Component {
public:
    ~BaseRunManager() override = 0;
};

class IRunManager : public BaseRunManager {
public:
    float speedDirectionForward = 1;  // scale of the forward speed; negative runs back
    float speedDirectionRight = 0;    // a sideways push while knocked aside

    // Radius of the runner's capsule.
    virtual float GetRadius() const = 0;
    // The runner's velocity of the last moving frame.
    virtual engine::Vec3 GetVelocity() const = 0;
    virtual RunningParams GetRunningParams() const = 0;
    virtual void StartRun(IArenaManager* arenaManager) = 0;
    virtual void StopRun(IArenaManager* arenaManager) = 0;
    // After each frame's move.
    engine::Event<IRunManager*> OnRunning;
    // When the finger is lifted, for the runs that stop then.
    engine::Event<IRunManager*> OnPauseRunning;

    void SetHitDirection(float forward, float right) {
        speedDirectionForward = forward;
        speedDirectionRight = right;
    }
};

}  // namespace Duvevidi::Runner
