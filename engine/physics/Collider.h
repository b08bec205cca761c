#pragma once
// Base of the shapes the physics world collides. A collider moves with the nearest enabled
// Rigidbody on its object or above it; without one it is static and follows its transform.
// The world scale of the object applies to the shape.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderRecord;
struct Access;
}  // namespace physics_detail

// A collider's geometry in its object's local space, before the world scale.
struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{1};         // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule, end to end
    int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
};

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value);
    // The shared material; null means the default surface (friction 0.6, no bounce).
    PhysicMaterial* material() const { return material_.get(); }
    void material(PhysicMaterial* value);
    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderGeometry geometry() const = 0;
    // Changes with every setting the physics world has to pick up.
    std::uint64_t settingsVersion() const { return settingsVersion_; }

    void Reflect(Reflector& r) override;
    void OnValidate() override { Changed(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Changed() { ++settingsVersion_; }

private:
    friend struct physics_detail::Access;

    bool isTrigger_ = false;
    Ref<PhysicMaterial> material_;
    std::uint64_t settingsVersion_ = 1;
    physics_detail::ColliderRecord* record_ = nullptr;  // while the world knows it
};

}  // namespace engine
