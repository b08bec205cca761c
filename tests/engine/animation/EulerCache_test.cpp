#include <gtest/gtest.h>

#include <cstring>

#include "engine/animation/EulerCache.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

bool SameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What a transform keeps when it is turned to these angles.
Quat Stored(const Vec3& degrees) {
    Transform t;
    t.localEulerAngles(degrees);
    return t.localRotation();
}

TEST(EulerCache, GivesExactlyTheRotationOfTheAngles) {
    EulerCache cache;
    const Vec3 angles[] = {{0, 0, 0}, {-0.0f, 0, 0}, {30, 0, 0}, {30, 0, 1e-6f}, {0, 30, 0}, {0, 0, 30},
                           {179.9f, -45, 720}, {1e30f, 0, 0}};
    // Twice over: the second round is served from the cache, which must not mix entries up.
    for (int round = 0; round < 2; ++round)
        for (const Vec3& a : angles)
            EXPECT_TRUE(SameBits(cache.Rotation(a), Stored(a))) << a.x << " " << a.y << " " << a.z;
    // Far more angles than entries: evicted ones come back right.
    for (int i = 0; i < 3000; ++i) {
        const Vec3 a(static_cast<float>(i) * 0.37f, 0, static_cast<float>(i % 7));
        ASSERT_TRUE(SameBits(cache.Rotation(a), Stored(a))) << i;
    }
}

}  // namespace
}  // namespace engine
