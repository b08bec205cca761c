#pragma once
// How hard a loose piece is thrown when a body breaks up: along its offset `d` from the point it
// is thrown from, with length 2 / |d| capped at 2, so pieces near that point fly hardest. A piece
// lying exactly on the point gets no push.
#include "engine/core/Math.h"

namespace Duvevidi::Player {

inline engine::Vec3 BreakUpPush(const engine::Vec3& d) {
    constexpr float kStrength = 2.0f;
    constexpr float kMaxPush = 2.0f;
    const float squared = glm::dot(d, d);
    if (squared == 0.0f) return engine::Vec3(0);
    const engine::Vec3 push = d * kStrength / squared;
    const float length = glm::length(push);
    return length > kMaxPush ? push * (kMaxPush / length) : push;
}

}  // namespace Duvevidi::Player
