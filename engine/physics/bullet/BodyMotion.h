#pragma once
// A body's part in one step: what goes into Bullet before it, per sub-step, and what comes out.
#include "engine/physics/bullet/Records.h"

namespace engine::physics_detail {

// Spends MovePosition / MoveRotation and hands velocity, gravity and forces to Bullet.
void BeginStep(BodyRecord& body, const btVector3& gravity, float dt);
// How far the body travels in the step.
float StepTravel(const BodyRecord& body, float dt);
// Whether BeginSubStep has anything to do for the body in this step (nothing the sub-steps run
// changes that).
bool MovesInSubSteps(const BodyRecord& body);
// Before sub-step `index` of `count`.
void BeginSubStep(BodyRecord& body, int index, int count);
// Writes a moved body's pose into its transform and its velocity into the component; true when
// it wrote the pose. `chainsAsSynced`: no pose was written since the sync, so the body's chain
// stamp is still the one the sync saw.
bool EndStep(BodyRecord& body, bool chainsAsSynced);

}  // namespace engine::physics_detail
