#include "engine/animation/EulerCache.h"

#include "engine/core/FloatBits.h"

namespace engine {

const Quat& EulerCache::Rotation(const Vec3& degrees) {
    const std::array<std::uint32_t, 3> key{FloatBits(degrees.x), FloatBits(degrees.y), FloatBits(degrees.z)};
    std::uint64_t h = (std::uint64_t{key[0]} * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t{key[1]} * 0xC2B2AE3D27D4EB4Full) ^
                      (std::uint64_t{key[2]} * 0x165667B19E3779F9ull);
    Entry& e = entries_[(h >> 40) % entries_.size()];
    if (!e.used || e.key != key) {
        e.key = key;
        e.rotation = glm::normalize(math::Euler(degrees));
        e.used = true;
    }
    return e.rotation;
}

}  // namespace engine
