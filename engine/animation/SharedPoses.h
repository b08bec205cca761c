#pragma once
// Poses worked out in one advance of the animation system. Animators in step (a cluster that
// joined together) blend the very same clip values into the very same pose, and each would then
// turn the same Euler angles into the same rotations: the first one keeps its pose here and the
// others take it. A pose is taken only for the same clip values (the same ClipSamples span) at
// the same weights bit for bit, bound alike (one layout id), blended into the same start values
// bit for bit, so it holds the very values the animator would work out alone. Start values are
// told one by one, or, for an animator whose properties all still hold a pose it wrote (each
// animator of a crowd in step after its first frame), as that pose: the poses of a crowd in step
// follow one another, each made from the one before by the same clips.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SharedPoses {
public:
    // A clip blended into a pose: its curve values, how its curves are bound and its weight.
    struct Part {
        const float* values = nullptr;
        std::uint32_t count = 0;
        int layout = 0;
        float weight = 1;
    };
    // A driven property's values after the blend; for Euler angles also their rotation.
    struct Joint {
        std::array<float, 4> result{};
        Quat rotation{1, 0, 0, 0};
    };
    struct Found {
        std::span<const Joint> joints;  // empty: none
        std::uint64_t id = 0;           // unique across advances
    };

    // The pose made in this advance from the results of pose `after` through these parts.
    Found Next(std::uint64_t after, std::span<const Part> parts);
    // The pose made in this advance through these parts from the start values added (AddStart,
    // each driven property's in order) since the last Keep or Same.
    void AddStart(const std::array<float, 4>& values);
    Found Same(std::span<const Part> parts);
    // Keeps a new pose of `joints` driven properties for the caller to fill in, made from the
    // results of pose `after`, or with `after` 0 from the start values added. Valid until the next
    // Keep or Clear.
    std::span<Joint> Keep(std::uint64_t after, std::span<const Part> parts, std::size_t joints, std::uint64_t& id);
    // An id for a pose not kept: animators out of step each follow poses of their own, and keeping
    // them would only cost.
    std::uint64_t NewId() { return ++lastId_; }
    // Whether an animator took the pose of that id in the advance before: a pose that follows it
    // is worth keeping.
    bool WasShared(std::uint64_t id) const;
    // Forgets every pose (clips and poses change between advances).
    void Clear();

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint64_t after = 0;
        std::uint64_t id = 0;
        std::uint32_t generation = 0;  // the slot is empty unless it equals generation_
        std::uint32_t firstPart = 0, partCount = 0;
        std::uint32_t firstJoint = 0, jointCount = 0;
        std::uint32_t firstStart = 0;  // with `after` 0
        bool shared = false;           // taken by another animator
    };

    static std::uint64_t Hash(std::uint64_t after, std::span<const Part> parts);
    bool SameKey(const Slot& s, std::uint64_t hash, std::uint64_t after, std::span<const Part> parts) const;
    bool SameStarts(const Slot& s) const;
    Slot* Find(std::uint64_t after, std::span<const Part> parts);
    Found Take(Slot* s);
    void Grow();

    std::vector<Slot> slots_ = std::vector<Slot>(256);
    std::size_t used_ = 0;
    std::uint32_t generation_ = 1;
    std::uint64_t lastId_ = 0;
    std::vector<Part> parts_;
    std::vector<Joint> joints_;
    std::vector<std::array<float, 4>> starts_;  // of the poses kept, then of the one being told
    std::size_t keptStarts_ = 0;
    std::vector<std::size_t> filled_;          // the slots of this advance
    std::vector<std::uint64_t> sharedBefore_;  // the ids taken in the advance before, in order
};

}  // namespace engine
