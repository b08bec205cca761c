#pragma once
// Small blocks for the objects a frame walks (scene objects, components, physics bodies), kept
// by size in one reserved range backed by large pages: a crowd of five hundred then lies in a
// few pages instead of thousands, and the walk over it misses the page-address cache far less.
// Blocks are 16-byte aligned and never go back to the system; freed ones serve the next request
// of their size. Builds without large pages (the browser) and the address sanitizer's build,
// which must see every block, have no pool: TryAllocate is then always null.
#include <cstddef>

namespace engine::memory {

inline constexpr std::size_t kLargestBlock = 4096;
inline constexpr std::size_t kBlockAlignment = 16;

// A block of at least `size` bytes, or null when the pool cannot serve it (too large, no pool,
// the reserved range used up): the caller then takes it from the heap.
void* TryAllocate(std::size_t size) noexcept;
bool Owns(const void* block) noexcept;
// A block of TryAllocate goes back to its size's free list.
void Release(void* block) noexcept;

}  // namespace engine::memory
