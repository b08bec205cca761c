/*
 * Takes blocks from the pool, fills them and gives them back, checking alignment, overlap and
 * reuse. TryAllocate answers null when the pool cannot serve a request, and Owns tells pool memory
 * from other memory. Pooled types and Bullet's allocator sit on top and fall back to the heap for
 * what the pool refuses. Builds without a pool are allowed for, so expectations there depend on
 * HavePool.
 */
#include "engine/memory/BlockPool.h"

#include <gtest/gtest.h>
#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/memory/Pooled.h"

namespace {

using namespace engine;

// Finds out by asking for a small block, and returns it at once so that the probe leaves nothing
// allocated.
bool HavePool() {
    void* probe = memory::TryAllocate(16);
    if (probe) memory::Release(probe);
    return probe != nullptr;
}

bool Aligned16(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

TEST(BlockPool, BlocksOfEverySizeAreAlignedSeparateAndReused) {
    if (!HavePool()) GTEST_SKIP() << "this build has no block pool";
    // Either side of each class boundary, and the largest block.
    const std::size_t sizes[] = {1, 16, 17, 1008, 1024, 1025, 1280, 1281, 4095, 4096};
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    for (std::size_t size : sizes)
        for (int copy = 0; copy < 3; ++copy) {
            auto* block = static_cast<unsigned char*>(memory::TryAllocate(size));
            ASSERT_NE(block, nullptr) << size;
            EXPECT_TRUE(Aligned16(block)) << size;
            EXPECT_TRUE(memory::Owns(block));
            // Fills the whole requested size with the block's index. Ten sizes with three copies
            // give 0 to 29, so each block has its own byte value and a later overlap shows.
            std::memset(block, static_cast<int>(blocks.size()), size);
            blocks.emplace_back(block, size);
        }
    // No block ran into another.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t k = 0; k < blocks[i].second; ++k)
            ASSERT_EQ(blocks[i].first[k], static_cast<unsigned char>(i)) << "block " << i << " byte " << k;
    // A freed block serves the next request of its size class.
    unsigned char* freed = std::find_if(blocks.begin(), blocks.end(), [](auto& b) { return b.second == 1024; })->first;
    memory::Release(freed);
    // 1009 and 1024 share a size class. Since the same address is handed out again, the closing
    // loop releases it just once.
    EXPECT_EQ(memory::TryAllocate(1009), freed);
    for (auto& [block, size] : blocks) memory::Release(block);
}

TEST(BlockPool, LargeRequestsAndOtherMemoryAreNotThePools) {
    EXPECT_EQ(memory::TryAllocate(memory::kLargestBlock + 1), nullptr);
    auto heap = std::make_unique<int>(1);
    EXPECT_FALSE(memory::Owns(heap.get()));
}

struct Small : memory::Pooled {
    int value = 7;
};
struct Large : memory::Pooled {
    // Twice the largest block, so this type cannot fit in the pool.
    unsigned char bytes[memory::kLargestBlock * 2] = {};
};

TEST(BlockPool, PooledTypesAndBulletGoThroughThePoolAndTheHeap) {
    auto small = std::make_unique<Small>();
    auto large = std::make_unique<Large>();
    EXPECT_EQ(memory::Owns(small.get()), HavePool());
    EXPECT_FALSE(memory::Owns(large.get()));
    // Bullet asks for 16-byte alignment almost always; a larger one comes from the heap.
    for (int alignment : {16, 64}) {
        void* block = btAlignedAlloc(200, alignment);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u) << alignment;
        EXPECT_EQ(memory::Owns(block), HavePool() && alignment == 16) << alignment;
        // Only the pointer is passed, so freeing has to tell pool blocks from heap blocks by
        // itself.
        btAlignedFree(block);
    }
}

}  // namespace
