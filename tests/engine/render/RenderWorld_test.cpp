#include <gtest/gtest.h>

#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

TEST(RenderRegistry, KeepsTheOrderOfAddingThroughRemovals) {
    int a = 0, b = 0, c = 0;
    Registry<int> registry;
    registry.Add(&a);
    registry.Add(&b);
    registry.Add(&a);  // already in: no second entry
    registry.Add(&c);
    registry.Remove(&b);
    registry.Remove(&b);  // gone already: nothing
    EXPECT_EQ(registry.items(), (std::vector<int*>{&a, &c}));
    registry.Add(&b);  // back at the end
    registry.Remove(&a);
    EXPECT_EQ(registry.items(), (std::vector<int*>{&c, &b}));
    registry.Remove(&c);
    registry.Add(&c);
    EXPECT_EQ(registry.items(), (std::vector<int*>{&b, &c}));
}

}  // namespace
}  // namespace engine
