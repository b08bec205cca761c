/*
 * A box-shaped collider whose setters also move the settings version; code that writes center_ or
 * size_ directly must call Changed itself.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const Vec3& center() const { return center_; }
    void center(const Vec3& value);
    const Vec3& size() const { return size_; }
    void size(const Vec3& value);

    ColliderGeometry geometry() const override;
    void Reflect(Reflector& r) override;

private:
    Vec3 center_{0};
    Vec3 size_{1};
};

}  // namespace engine
