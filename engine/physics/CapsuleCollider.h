#pragma once
#include <string>

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; a height below twice the radius makes it a sphere.
class CapsuleCollider final : public Collider {
public:
    const Vec3& center() const { return center_; }
    void center(const Vec3& value);
    float radius() const { return radius_; }
    void radius(float value);
    float height() const { return height_; }
    void height(float value);
    // 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }
    void direction(int value);

    ColliderGeometry geometry() const override;
    void Reflect(Reflector& r) override;
    void OnValidate() override;

private:
    bool ValidDirection(int value, const std::string& outcome) const;

    Vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
