#pragma once
// What a collision callback is told about the other side of a contact.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};        // points from the other collider towards this one
    float separation = 0;  // negative while the surfaces overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;     // the other collider
    Rigidbody* rigidbody = nullptr;   // its body, if it has one
    GameObject* gameObject = nullptr; // the body's object, or the collider's when it has no body
    Transform* transform = nullptr;   // transform of that object
    Vec3 relativeVelocity{0};         // other side's velocity minus this side's, before the step
    std::vector<ContactPoint> contacts;  // empty on exit
};

}  // namespace engine
