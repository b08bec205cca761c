#pragma once
// Clip curve values at given moments, kept for one advance of the animation system. In a crowd
// many animators play the same clip at the same moment; each would evaluate every curve again.
// Entries match on the exact time, so a shared value is the one the animator would compute.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class AnimationClip;

class ClipSamples {
public:
    // The clip's curve values at its own time `localTime`, in curve order. Valid until Clear, and
    // one clip at one moment gives the same span each time, so its address tells the moment apart.
    std::span<const float> Of(const AnimationClip& clip, float localTime);
    // Forgets every entry (clips may change between advances).
    void Clear();

private:
    struct Slot {
        const AnimationClip* clip = nullptr;
        std::uint32_t timeBits = 0;
        std::uint32_t generation = 0;  // the slot is empty unless it equals generation_
        const float* values = nullptr;
        std::size_t count = 0;
    };

    Slot& Find(const AnimationClip* clip, std::uint32_t timeBits);
    void Grow();
    float* Reserve(std::size_t count);

    std::vector<Slot> slots_ = std::vector<Slot>(256);
    std::size_t used_ = 0;
    std::uint32_t generation_ = 1;
    // Blocks of fixed size, so earlier spans stay valid; kept from one advance to the next.
    std::vector<std::vector<float>> blocks_;
    std::size_t block_ = 0;  // the block being filled, from `next_` on
    float* next_ = nullptr;
    std::size_t free_ = 0;
};

}  // namespace engine
