#pragma once
// Game code's access to the physics of the current scene.
#include <limits>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics {
public:
    static Vec3 gravity();  // (0, -9.81, 0) unless set
    static void gravity(const Vec3& value);
    static bool autoSimulation();  // on unless switched off
    static void autoSimulation(bool value);
    static void Simulate(float dt);
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
