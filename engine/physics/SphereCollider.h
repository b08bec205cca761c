/*
 * A sphere shape held as centre and radius, starting with diameter 1 at the origin; both setters
 * are defined out of line.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    const Vec3& center() const { return center_; }
    void center(const Vec3& value);
    float radius() const { return radius_; }
    void radius(float value);

    ColliderGeometry geometry() const override;
    void Reflect(Reflector& r) override;

private:
    Vec3 center_{0};
    float radius_ = 0.5f;
};

}  // namespace engine
