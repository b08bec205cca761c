#pragma once
// The run along the arena's road: the position is worked out every frame, the runner's body is
// put there and the physics world is stepped by hand, once per frame.
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/movement/IRunManager.h"
#include "game/runner/movement/RunnerConfig.h"

namespace Duvevidi::Runner {

class RoadRunManager : public IRunManager {
public:
    engine::Vec3 velocity{0, 0, 0};
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<RunnerConfig> runnerConfig;
    bool inRun = false;
    engine::Vec3 startPosition{0, 0, 0};
    engine::Vec3 positionZ{0, 0, 0};  // on the road's centre line
    engine::Vec3 position{0, 0, 0};   // of the last frame
    float turn = 0;                   // steering rate, −1 to 1, fading to 0
    float deltaXNormilized = 0;       // −1 at the left edge, 1 at the right
    float oldDeltaXNormilized = 0;    // last taken as a step of steering
    float roadDeltaX = 0;             // half of the usable road width
    float mousePositionX = 0;         // the finger's screen x in the previous frame

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void LateUpdate() override;

    float GetRadius() const override { return capsule->radius(); }
    engine::Vec3 GetVelocity() const override { return velocity; }
    RunningParams GetRunningParams() const override { return {runnerConfig->GetRunSpeed(), turn}; }
    void StartRun(IArenaManager* arenaManager) override;
    void StopRun(IArenaManager*) override { inRun = false; }

protected:
    // Whether the runner moves on in this frame.
    virtual bool Moves() const = 0;
    // After the frame's move or stand, with the frame's pointer.
    virtual void AfterStep() {}

private:
    void Steer(float dt);
    void Move(float dt);
};

}  // namespace Duvevidi::Runner
