#pragma once
// The physics of one scene, on Bullet: scene.GetSubsystem<PhysicsWorld>(), or the static
// Physics facade for the current scene.
//
// A step (Simulate, or each fixed step while autoSimulation is on):
// 1. every static collider, kinematic body and body child collider takes its pose from its
//    transform as it is now, where that changed; dynamic bodies whose transform was set by code
//    are teleported there;
// 2. the world advances, in sub-steps when a body moves fast enough to pass through something;
// 3. dynamic bodies write their pose into their transforms;
// 4. contact callbacks are delivered: trigger pairs (one side a trigger, one side on a body)
//    get OnTriggerEnter when they begin to overlap and OnTriggerExit when they part; solid pairs
//    with a dynamic body get OnCollisionEnter, OnCollisionStay on every step while touching and
//    OnCollisionExit. Pairs go in the order of the colliders' registration; each side's collider
//    object and its body's object (when that is another) are told, every component of an active
//    object, disabled ones included. A pair whose collider is destroyed, disabled or deactivated
//    makes no further contacts and no exit; enabled again, it begins anew. A trigger pair is
//    tested only while a component on one of its sides handles OnTriggerEnter or OnTriggerExit,
//    so a component that begins to while the pair overlaps hears it enter.
// Whatever callbacks change (objects, impulses, kinematic flags, the stepping switch) applies
// from the next step.
#include <limits>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class Collider;
class Rigidbody;
class ConfigurableJoint;
class Transform;
namespace physics_detail {
class WorldState;
}

// Wall time the steps took so far: the whole step, the part spent inside Bullet's own stepping
// and the part spent in the components' contact callbacks, so the cost of the engine's layer
// around Bullet can be watched apart from what the game does with the contacts.
struct StepCost {
    double stepSeconds = 0;
    double bulletSeconds = 0;
    double callbackSeconds = 0;
    long steps = 0;
};

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};

class PhysicsWorld final : public Subsystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    Vec3 gravity() const;
    void gravity(const Vec3& value);
    // The automatic-stepping switch: on, the world steps in every fixed step.
    bool autoSimulation() const { return autoSimulation_; }
    void autoSimulation(bool value) { autoSimulation_ = value; }

    // One step of dt seconds, contacts delivered before it returns. Never resumes routines
    // waiting for the fixed step. A call from inside a contact callback is refused.
    void Simulate(float dt);
    // The nearest collider along the ray, triggers included, at the poses of the transforms now.
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity());

    // Colliders on the layers a and b (0-31, their objects' layers) make no contacts with each
    // other while ignored; every pair of layers meets until then. Rays see every layer.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    void FixedStep(float dt) override;
    const StepCost& stepCost() const;

    // Registration by the physics components as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(ConfigurableJoint& joint);
    void Remove(ConfigurableJoint& joint);

private:
    std::unique_ptr<physics_detail::WorldState> state_;
    bool autoSimulation_ = true;
};

}  // namespace engine
