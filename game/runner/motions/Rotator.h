#pragma once
// A constant spin about one axis of the obstacle (or item) it belongs to. Its speed is given
// in degrees per frame of a 60 Hz screen and kept per second of game time at any frame rate.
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
    float rotateSpeed = 7;  // degrees per 1/60 s

    // Working state, settled when the spin starts.
    engine::Vec3 worldDirection{0, 1, 0};
    engine::Vec3 localDirection{0, 1, 0};
    float speed = 1;
    engine::Ref<engine::Transform> parent;

    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;
    void Stop() override { enabled(false); }

    static constexpr float kFramesPerSecond = 60;

private:
    engine::Transform* FindParent() const;
};

}  // namespace Duvevidi::Runner
