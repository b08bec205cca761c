#pragma once
// ConfigurableJoint on Bullet's six-axis spring constraint.
#include "engine/physics/bullet/BulletWorld.h"

namespace engine::physics_detail {

void RemoveJoint(JointRecord& joint, BulletWorld& world);
// Ties `body` to `connected` (the world when null) as the bodies stand now.
void BuildJoint(JointRecord& joint, BodyRecord& body, BodyRecord* connected, BulletWorld& world);
// Takes over the joint's drive settings when they changed.
void ApplyDrive(JointRecord& joint);
// Fits the drive's spring to a sub-step of dt and keeps its force within its maximum.
void TuneDrive(JointRecord& joint, float dt);

}  // namespace engine::physics_detail
