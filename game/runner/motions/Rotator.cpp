#include "game/runner/motions/Rotator.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Time.h"
#include "game/runner/obstacles/SimpleObstacle.h"

namespace Duvevidi::Runner {

void Rotator::Reflect(engine::Reflector& r) {
    ItemAnimations::Reflect(r);
    r.Field("directionMode", directionMode);
    r.Field("space", space);
    r.Field("rotator", rotator);
    r.Field("rotateSpeed", rotateSpeed);
}

namespace {
// The frame's axis in world space; the world's own axis without a frame.
engine::Vec3 Axis(const engine::Transform* frame, Direction direction) {
    switch (direction) {
        case Direction::Right: return frame ? frame->right() : engine::math::kRight;
        case Direction::Forward: return frame ? frame->forward() : engine::math::kForward;
        case Direction::Up: break;
    }
    return frame ? frame->up() : engine::math::kUp;
}
}  // namespace

void Rotator::Start() {
    speed = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    parent = FindParent();
    // A rotator at the root has no frame of its own: it spins about the world's axis.
    worldDirection = Axis(parent.get(), directionMode);
    localDirection = Axis(nullptr, directionMode);
}

engine::Transform* Rotator::FindParent() const {
    if (auto* obstacle = GetComponentInParent<SimpleObstacle>()) return obstacle->transform();
    return transform()->parent();
}

void Rotator::Update() {
    if (!rotator) return;
    // Scaled by the frame's share of a 60 Hz frame, so a fast screen does not spin it faster;
    // at exactly 1/60 s the factor rounds to 1 and the turn is rotateSpeed to the bit.
    const float angle = speed * rotateSpeed * (engine::Time::deltaTime() * kFramesPerSecond);
    if (space == engine::Space::Self)
        rotator->Rotate(localDirection * angle, engine::Space::Self);
    else
        rotator->Rotate(worldDirection * angle, engine::Space::World);
}

ENGINE_REGISTER_TYPE(Rotator, "Rotator")

}  // namespace Duvevidi::Runner
