#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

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

// A headless run never reads the list, while every level switches thousands of renderers on and
// off: the holes they leave are closed all the same, and the order survives it.
TEST(RenderRegistry, AListNobodyReadsHoldsAtMostTwiceItsItems) {
    std::vector<int> pool(300);
    Registry<int> registry;
    std::deque<int*> live;
    std::size_t mostSlots = 0;
    for (int i = 0; i < 20000; ++i) {
        int* item = &pool[static_cast<std::size_t>(i) % pool.size()];
        if (live.size() == 100) {
            registry.Remove(live.front());
            live.pop_front();
        }
        registry.Add(item);
        live.push_back(item);
        mostSlots = std::max(mostSlots, registry.Slots());
    }
    EXPECT_LE(mostSlots, 2 * live.size() + 1);
    EXPECT_EQ(registry.items(), std::vector<int*>(live.begin(), live.end()));
    EXPECT_EQ(registry.Slots(), live.size());
}

}  // namespace
}  // namespace engine
