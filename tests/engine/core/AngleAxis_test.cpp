#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Math.h"

namespace engine {
namespace {

// The rotation as worked out afresh: the normalised axis turned by the angle.
Quat Fresh(float degrees, const Vec3& axis) {
    const Vec3 a = math::Normalized(axis);
    return a == Vec3(0) ? math::Identity() : glm::angleAxis(degrees * math::kDeg2Rad, a);
}

// AngleAxis keeps the last rotation it gave; each call must still give its own angle's and axis's,
// told apart by their bits (0 and -0 turn alike but are different keys).
TEST(AngleAxis, EachCallGivesItsOwnRotation) {
    struct Call {
        float degrees;
        Vec3 axis;
    };
    const Call calls[] = {{3, {0, 1, 0}},  {3, {0, 1, 0}}, {3, {0, 2, 0}},   {3, {1, 0, 0}},    {-3, {1, 0, 0}},
                          {0, {0, 0, 1}},  {-0.0f, {0, 0, 1}}, {0, {0, 0, 1}}, {90, {0, 0, 0}}, {90, {1, 1, 0}},
                          {90, {1, 1, 0}}, {90, {1, 1, -0.0f}}};
    for (const Call& c : calls) {
        const Quat got = math::AngleAxis(c.degrees, c.axis), want = Fresh(c.degrees, c.axis);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
            << c.degrees << " about " << c.axis.x << " " << c.axis.y << " " << c.axis.z;
    }
}

}  // namespace
}  // namespace engine
