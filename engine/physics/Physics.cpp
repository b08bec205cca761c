/*
 * Forwards static calls to the physics world of the current scene, looked up anew on each call so
 * that no pointer is held across a scene change. Without a scene, each call logs an error with its
 * own name; setters and Simulate then do nothing, and getters return the defaults.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
PhysicsWorld* CurrentWorld(const char* what) {
    Scene* scene = Scene::Current();
    if (!scene) {
        Log::Error("Physics.", what, ": there is no live scene");
        return nullptr;
    }
    return &scene->GetSubsystem<PhysicsWorld>();
}
}  // namespace

Vec3 Physics::gravity() {
    PhysicsWorld* world = CurrentWorld("gravity");
    return world ? world->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::gravity(const Vec3& value) {
    if (PhysicsWorld* world = CurrentWorld("gravity")) world->gravity(value);
}

bool Physics::autoSimulation() {
    PhysicsWorld* world = CurrentWorld("autoSimulation");
    return world ? world->autoSimulation() : true;
}

void Physics::autoSimulation(bool value) {
    if (PhysicsWorld* world = CurrentWorld("autoSimulation")) world->autoSimulation(value);
}

void Physics::Simulate(float dt) {
    if (PhysicsWorld* world = CurrentWorld("Simulate")) world->Simulate(dt);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) {
    PhysicsWorld* world = CurrentWorld("Raycast");
    // Without a scene the result is false and hit is left untouched.
    return world && world->Raycast(origin, direction, hit, maxDistance);
}

}  // namespace engine
