// Many static colliders at once: the order they enter Bullet's broadphase tree keeps it shallow.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/bullet/InsertOrder.h"

namespace engine::physics_detail {
namespace {

// Depth of Bullet's own tree after inserting one unit box per centre in `order`.
int TreeDepth(const std::vector<Vec3>& centres, const std::vector<std::size_t>& order) {
    btDbvt tree;
    for (std::size_t i : order) {
        const Vec3& c = centres[i];
        tree.insert(btDbvtVolume::FromCE(btVector3(c.x, c.y, c.z), btVector3(0.5f, 0.5f, 0.5f)), nullptr);
    }
    const int depth = btDbvt::maxdepth(tree.m_root);
    tree.clear();
    return depth;
}

struct Layout {
    const char* name;
    std::vector<Vec3> centres;
};

std::vector<Layout> Layouts() {
    std::vector<Layout> layouts{{"a road of 991 places", {}}, {"a 32 x 32 grid", {}}, {"one point", {Vec3(1, 2, 3)}}};
    for (int i = 0; i < 991; ++i) layouts[0].centres.emplace_back(0, -0.1f, 0.75f + 1.5f * static_cast<float>(i));
    for (int i = 0; i < 1024; ++i) layouts[1].centres.emplace_back(static_cast<float>(i % 32) * 2, 0, static_cast<float>(i / 32) * 2);
    return layouts;
}

TEST(InsertOrder, EveryObjectOnceAndTheTreeAboutLog2Deep) {
    for (const Layout& layout : Layouts()) {
        const std::vector<std::size_t> order = BalancedInsertOrder(layout.centres);
        std::vector<std::size_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted.size(), layout.centres.size()) << layout.name;
        for (std::size_t i = 0; i < sorted.size(); ++i) ASSERT_EQ(sorted[i], i) << layout.name;
        const int log2 = static_cast<int>(std::ceil(std::log2(static_cast<double>(layout.centres.size()) + 1)));
        EXPECT_LE(TreeDepth(layout.centres, order), 2 * log2 + 2) << layout.name;
    }
    // The fault the order prevents: added end to end, the road's tree is hundreds of levels deep.
    const std::vector<Vec3> road = Layouts()[0].centres;
    std::vector<std::size_t> endToEnd(road.size());
    for (std::size_t i = 0; i < road.size(); ++i) endToEnd[i] = i;
    EXPECT_GT(TreeDepth(road, endToEnd), 200);
}

}  // namespace
}  // namespace engine::physics_detail
