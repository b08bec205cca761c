#pragma once
// Rotations of Euler angles met recently. Clips key joints in Euler degrees, and a crowd playing
// one clip in step turns the same joints by the same angles in a frame, each converting them
// again. A hit needs the very same angles, so the rotation is the one math::Euler gives, kept
// normalised as a transform stores it (Transform::localRotationNormalized).
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class EulerCache {
public:
    const Quat& Rotation(const Vec3& degrees);

private:
    struct Entry {
        std::array<std::uint32_t, 3> key{};
        Quat rotation;
        bool used = false;
    };
    std::array<Entry, 512> entries_{};
};

}  // namespace engine
