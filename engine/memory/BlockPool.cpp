#include "engine/memory/BlockPool.h"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__linux__) && !defined(__EMSCRIPTEN__) && !ENGINE_ADDRESS_SANITIZER
#define ENGINE_BLOCK_POOL 1
#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>
#endif

namespace engine::memory {

#if ENGINE_BLOCK_POOL
namespace {

// Sizes step by 16 bytes up to 1 KiB, then by 256 (an animator's pose, a physics body's record).
constexpr std::size_t kFineGrain = kBlockAlignment;  // sizes in its multiples keep blocks aligned
constexpr std::size_t kFineLimit = 1024;
constexpr std::size_t kCoarseGrain = 256;
constexpr std::size_t kFineClasses = kFineLimit / kFineGrain;
constexpr std::size_t kClasses = kFineClasses + (kLargestBlock - kFineLimit) / kCoarseGrain;
constexpr std::size_t kSlab = 64 * 1024;          // carved into blocks of one size
constexpr std::size_t kLargePage = 2 * 1024 * 1024;
constexpr std::size_t kReserve = std::size_t(1) << 30;  // address space; pages come as touched

struct FreeBlock {
    FreeBlock* next;
};

// Another thread rarely takes a block, and the section is a few loads and stores: a flag costs
// a fraction of a mutex's lock and unlock, which were a tenth of instantiating a tree. A thread
// that finds it taken gives way until it is free.
class SpinLock {
public:
    void lock() noexcept {
        while (flag_.test_and_set(std::memory_order_acquire))
            while (flag_.test(std::memory_order_relaxed)) std::this_thread::yield();
    }
    void unlock() noexcept { flag_.clear(std::memory_order_release); }

private:
    std::atomic_flag flag_;
};

std::size_t ClassOf(std::size_t size) {
    if (size <= kFineLimit) return size == 0 ? 0 : (size - 1) / kFineGrain;
    return kFineClasses + (size - kFineLimit - 1) / kCoarseGrain;
}

std::size_t BlockSize(std::size_t c) {
    return c < kFineClasses ? (c + 1) * kFineGrain : kFineLimit + (c - kFineClasses + 1) * kCoarseGrain;
}

class Pool {
public:
    Pool() { Reserve(); }

    void* Allocate(std::size_t size) {
        if (size > kLargestBlock || !base_) return nullptr;
        const std::size_t c = ClassOf(size);
        std::lock_guard guard(lock_);
        if (FreeBlock* block = free_[c]) {
            free_[c] = block->next;
            return block;
        }
        if (carve_[c] == carveEnd_[c] && !NewSlab(c)) return nullptr;
        std::byte* block = carve_[c];
        carve_[c] += BlockSize(c);
        return block;
    }

    bool Owns(const void* block) const {
        const auto* p = static_cast<const std::byte*>(block);
        return base_ && p >= base_ && p < base_ + kReserve;
    }

    void Release(void* block) {
        const std::size_t slab = static_cast<std::size_t>(static_cast<std::byte*>(block) - base_) / kSlab;
        std::lock_guard guard(lock_);
        const std::size_t c = slabClass_[slab];
        free_[c] = new (block) FreeBlock{free_[c]};
    }

private:
    // One aligned range, so a large page never straddles its start and Owns is one comparison.
    void Reserve() {
        void* raw = mmap(nullptr, kReserve + kLargePage, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (raw == MAP_FAILED) return;
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
        if (aligned > start) munmap(raw, aligned - start);
        munmap(reinterpret_cast<void*>(aligned + kReserve), start + kLargePage - aligned);
        base_ = reinterpret_cast<std::byte*>(aligned);
        next_ = base_;
        madvise(base_, kReserve, MADV_HUGEPAGE);  // only a hint: small pages work the same
    }

    bool NewSlab(std::size_t c) {
        if (next_ == base_ + kReserve) return false;
        slabClass_[static_cast<std::size_t>(next_ - base_) / kSlab] = static_cast<std::uint8_t>(c);
        carve_[c] = next_;
        // The last block of a class whose size does not divide the slab would run over it.
        carveEnd_[c] = next_ + kSlab / BlockSize(c) * BlockSize(c);
        next_ += kSlab;
        return true;
    }

    SpinLock lock_;
    std::byte* base_ = nullptr;
    std::byte* next_ = nullptr;
    std::array<FreeBlock*, kClasses> free_{};
    std::array<std::byte*, kClasses> carve_{};
    std::array<std::byte*, kClasses> carveEnd_{};
    std::array<std::uint8_t, kReserve / kSlab> slabClass_{};
};

// Never destroyed: objects may still be freed while the program exits.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

}  // namespace

void* TryAllocate(std::size_t size) noexcept { return ThePool().Allocate(size); }
bool Owns(const void* block) noexcept { return ThePool().Owns(block); }
void Release(void* block) noexcept { ThePool().Release(block); }

#else

void* TryAllocate(std::size_t) noexcept { return nullptr; }
bool Owns(const void*) noexcept { return false; }
void Release(void*) noexcept {}

#endif

}  // namespace engine::memory
