#pragma once
// Rotations of Euler angles met recently. Clips key joints in Euler degrees, and a crowd playing
// one clip in step turns the same joints by the same angles in a frame, each converting them
// again. A hit needs the very same angles, so the rotation is the one math::Euler gives, kept
// normalised as a transform stores it (Transform::localRotationNormalized).
#include <array>
#include <cstdint>

#include "engine/core/FloatBits.h"
#include "engine/core/Math.h"

namespace engine {

class EulerCache {
public:
    // Inline: a crowd in step looks up every joint of every body each frame, nearly always a hit.
    const Quat& Rotation(const Vec3& degrees) {
        const Key key{FloatBits(degrees.x), FloatBits(degrees.y), FloatBits(degrees.z)};
        const std::uint64_t h = (std::uint64_t{key.x} * 0x9E3779B97F4A7C15ull) ^
                                (std::uint64_t{key.y} * 0xC2B2AE3D27D4EB4Full) ^
                                (std::uint64_t{key.z} * 0x165667B19E3779F9ull);
        Entry& e = entries_[(h >> 40) % entries_.size()];
        if (!(e.used && e.key.x == key.x && e.key.y == key.y && e.key.z == key.z)) Fill(e, key, degrees);
        return e.rotation;
    }

private:
    struct Key {
        std::uint32_t x = 0, y = 0, z = 0;
    };
    struct Entry {
        Key key;
        Quat rotation;
        bool used = false;
    };

    static void Fill(Entry& e, const Key& key, const Vec3& degrees);

    std::array<Entry, 512> entries_{};
};

}  // namespace engine
