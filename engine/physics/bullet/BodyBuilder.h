#pragma once
// Makes a body's Bullet objects from its colliders and settings.
#include "engine/physics/bullet/BulletWorld.h"

namespace engine::physics_detail {

// Takes the body out of the Bullet world; it is kept for building again.
void RemoveBody(BodyRecord& body, BulletWorld& world);
// Builds the body anew at its transform's pose and puts it into the world.
void BuildBody(BodyRecord& body, BulletWorld& world);
// A collider below the body moved within it; false when the body has to be built anew. A
// compound's box round its children is left for RefitCompounds.
bool MoveChild(BodyRecord& body, ColliderRecord& collider, const btTransform& pose);
// Works out again the boxes of the body's compounds whose children moved.
void RefitCompounds(BodyRecord& body);
// The pose of a collider's shape in the body's frame, as the transforms are now. The body's
// frame is taken once per `sync`, for all of its colliders that moved.
btTransform ChildPose(BodyRecord& body, const ColliderRecord& collider, std::uint64_t sync);
// Places the body at once, without sweeping.
void Teleport(BodyRecord& body, const btTransform& bodyFrame);
// The body frame where Bullet has the body now.
btTransform BulletBodyFrame(const BodyRecord& body);
// The body's frame (its centre of mass) for its transform at `position` / `rotation`.
btTransform BodyFrame(const BodyRecord& body, const Vec3& position, const Quat& rotation);

}  // namespace engine::physics_detail
