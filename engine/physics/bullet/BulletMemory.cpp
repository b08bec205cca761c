// Bullet's bodies, shapes and broadphase nodes come from the block pool too, beside the
// components that own them. Installed before main, as Bullet's first allocation must already
// go through the same pair of functions as its last free.
#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>

#include "engine/memory/BlockPool.h"

namespace engine::physics_detail {
namespace {

void* AllocateAligned(std::size_t size, int alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    if (align <= memory::kBlockAlignment)
        if (void* block = memory::TryAllocate(size)) return block;
    const std::size_t heapAlign = align < memory::kBlockAlignment ? memory::kBlockAlignment : align;
    return std::aligned_alloc(heapAlign, (size + heapAlign - 1) / heapAlign * heapAlign);
}

void FreeAligned(void* block) {
    if (memory::Owns(block)) memory::Release(block);
    else std::free(block);
}

const bool installed = [] {
    btAlignedAllocSetCustomAligned(&AllocateAligned, &FreeAligned);
    return true;
}();

}  // namespace
}  // namespace engine::physics_detail
