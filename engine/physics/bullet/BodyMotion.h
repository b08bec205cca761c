#pragma once
// A body's part in one step: what goes into Bullet before it, per sub-step, and what comes out.
#include "engine/physics/bullet/Records.h"

namespace engine::physics_detail {

// What a body's step asks of the world.
struct StepStart {
    float travel = 0;       // how far the body travels in the step
    bool subSteps = false;  // BeginSubStep has something to do for it (nothing the sub-steps change)
};
// Spends MovePosition / MoveRotation and hands velocity, gravity and forces to Bullet.
StepStart BeginStep(BodyRecord& body, const btVector3& gravity, float dt);
// Before sub-step `index` of `count`.
void BeginSubStep(BodyRecord& body, int index, int count);
// Writes a moved body's pose into its transform and its velocity into the component; true when
// it wrote the pose. `chainsAsSynced`: no pose was written since the sync, so the body's chain
// stamp is still the one the sync saw.
bool EndStep(BodyRecord& body, bool chainsAsSynced);

}  // namespace engine::physics_detail
