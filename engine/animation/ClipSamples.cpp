/*
 * Evaluates a clip's curves once per exact moment and hands the same floats to whoever asks again
 * before Clear. Of looks in a hash table and, on a miss, fills floats taken from the blocks. Clear
 * only moves the generation on and rewinds the blocks, so their memory is reused.
 */
#include "engine/animation/ClipSamples.h"

#include <algorithm>
#include <cstdint>

#include "engine/animation/AnimationClip.h"
#include "engine/core/FloatBits.h"

namespace engine {

std::span<const float> ClipSamples::Of(const AnimationClip& clip, float localTime) {
    const auto timeBits = FloatBits(localTime);
    Slot* slot = &Find(&clip, timeBits);
    if (slot->generation != generation_) {
        // Keeps free slots in the table, which Find needs to end its probe: with 256 slots, the
        // 129th entry doubles it. Growing replaces the slots, so the pointer has to be found
        // again.
        if (2 * (used_ + 1) > slots_.size()) {
            Grow();
            slot = &Find(&clip, timeBits);
        }
        ++used_;
        float* out = Reserve(clip.curves.size());
        *slot = {&clip, timeBits, generation_, out, clip.curves.size()};
        for (const ClipCurve& curve : clip.curves) *out++ = curve.curve.Evaluate(localTime);
    }
    return {slot->values, slot->count};
}

float* ClipSamples::Reserve(std::size_t count) {
    constexpr std::size_t kBlock = 4096;
    while (free_ < count) {
        if (next_) ++block_;  // the one being filled is left with its tail unused
        // Growing this list moves the block vectors but not their floats, so spans handed out
        // earlier stay valid.
        if (block_ == blocks_.size()) blocks_.emplace_back(std::max(kBlock, count));
        if (blocks_[block_].size() < count) blocks_[block_].resize(count);  // nothing in it yet
        next_ = blocks_[block_].data();
        free_ = blocks_[block_].size();
    }
    float* out = next_;
    next_ += count;
    free_ -= count;
    return out;
}

void ClipSamples::Clear() {
    if (++generation_ == 0) {  // wrapped: old stamps could match again
        for (Slot& s : slots_) s.generation = 0;
        // Generation 0 marks a slot as never filled, so the current one must not be 0.
        generation_ = 1;
    }
    used_ = 0;
    block_ = 0;
    next_ = nullptr;
    free_ = 0;
}

// Open addressing, linear probing; the table is never more than half full.
ClipSamples::Slot& ClipSamples::Find(const AnimationClip* clip, std::uint32_t timeBits) {
    // Works as a modulo only while the size is a power of two: it starts at 256 and doubles.
    const std::size_t mask = slots_.size() - 1;
    std::uint64_t h = (reinterpret_cast<std::uintptr_t>(clip) >> 4) ^ (std::uint64_t{timeBits} << 20);
    h *= 0x9E3779B97F4A7C15ull;
    std::size_t i = static_cast<std::size_t>(h ^ (h >> 32)) & mask;
    while (slots_[i].generation == generation_ && (slots_[i].clip != clip || slots_[i].timeBits != timeBits))
        i = (i + 1) & mask;
    return slots_[i];
}

void ClipSamples::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& s : old)
        if (s.generation == generation_) Find(s.clip, s.timeBits) = s;
}

}  // namespace engine
