#pragma once
// A constant spin about one axis of the obstacle (or item) it belongs to. The angle is per
// frame, not per second.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/runner/motions/Direction.h"
#include "game/runner/motions/ItemAnimations.h"

namespace Duvevidi::Runner {

class Rotator : public ItemAnimations {
public:
    Direction directionMode = Direction::Up;
    engine::Space space = engine::Space::World;
    engine::Ref<engine::Transform> rotator;
    float rotateSpeed = 7;

    // Working state, settled when the spin starts.
    engine::Vec3 worldDirection{0, 1, 0};
    engine::Vec3 localDirection{0, 1, 0};
    float speed = 1;
    engine::Ref<engine::Transform> parent;

    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;
    void Stop() override { enabled(false); }

private:
    engine::Transform* FindParent() const;
};

}  // namespace Duvevidi::Runner
