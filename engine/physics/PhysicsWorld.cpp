/*
 * Passes the public calls on to WorldState, which does the simulating, and keeps only the layer
 * checks and the stepping switch on this side. Both Simulate and FixedStep end in the same Step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/bullet/WorldState.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene& scene) : Subsystem(scene), state_(std::make_unique<physics_detail::WorldState>(scene)) {}

// Defined here because unique_ptr needs the complete WorldState to delete it, and the header only
// declares that class.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return state_->gravity(); }
void PhysicsWorld::gravity(const Vec3& value) { state_->gravity(value); }

// Steps whatever the automatic switch says, so a call while it is on comes on top of the fixed
// steps.
void PhysicsWorld::Simulate(float dt) { state_->Step(dt); }

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) {
    return state_->Raycast(origin, direction, hit, maxDistance);
}

namespace {

// Stops at the first bad layer: for 40 and 50, only 40 is logged.
bool ValidLayers(const char* operation, int a, int b) {
    for (int layer : {a, b})
        if (!physics_detail::IsLayer(layer)) {
            Log::Error("Physics.", operation, ": layer ", layer, " is not between 0 and ", kLayerCount - 1);
            return false;
        }
    return true;
}

}  // namespace

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (ValidLayers("IgnoreLayerCollision", a, b)) state_->IgnoreLayerCollision(a, b, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // A bad layer gives false, the same answer as for a pair that is not ignored, and the world is
    // not asked.
    return ValidLayers("GetIgnoreLayerCollision", a, b) && !state_->LayersCollide(a, b);
}

const StepCost& PhysicsWorld::stepCost() const { return state_->cost(); }

void PhysicsWorld::FixedStep(float dt) {
    if (autoSimulation_) state_->Step(dt);
}

void PhysicsWorld::Add(Collider& collider) { state_->Add(collider); }
void PhysicsWorld::Remove(Collider& collider) { state_->Remove(collider); }
void PhysicsWorld::Add(Rigidbody& body) { state_->Add(body); }
void PhysicsWorld::Remove(Rigidbody& body) { state_->Remove(body); }
void PhysicsWorld::Add(ConfigurableJoint& joint) { state_->Add(joint); }
void PhysicsWorld::Remove(ConfigurableJoint& joint) { state_->Remove(joint); }

}  // namespace engine
