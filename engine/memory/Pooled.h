#pragma once
// A base giving a type the block pool's new and delete, with the heap behind it.
#include <new>
#include <vector>

#include "engine/memory/BlockPool.h"

namespace engine::memory {

struct Pooled {
    static void* operator new(std::size_t size) {
        if (void* block = TryAllocate(size)) return block;
        return ::operator new(size);
    }
    static void operator delete(void* block) noexcept {
        if (Owns(block)) Release(block);
        else ::operator delete(block);
    }
    // Over-aligned types keep the heap's aligned blocks.
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, std::align_val_t align) noexcept { ::operator delete(block, align); }
};

// For std::allocate_shared and containers whose nodes should sit with the objects.
template <class T>
struct PoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= kBlockAlignment, "the pool's blocks are 16-byte aligned");

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(Pooled::operator new(n * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { Pooled::operator delete(block); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

template <class T>
using PoolVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine::memory
