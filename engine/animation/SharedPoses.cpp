/*
 * Stores the poses of one advance in a hash table and finds them again by the pose they follow or
 * by their start values. A slot holds ranges into common arrays of parts, joints and start values.
 * Start values gather at the tail of starts_: Same compares them, and after a miss Keep makes them
 * part of the new slot. Clear empties the table and carries over which ids were taken.
 */
#include "engine/animation/SharedPoses.h"

#include <algorithm>
#include <cstring>

#include "engine/core/FloatBits.h"

namespace engine {

// Clip values go in by address, not by content, so only the same span can match. A collision costs
// no more than further probing, as SameKey compares the full key.
std::uint64_t SharedPoses::Hash(std::uint64_t after, std::span<const Part> parts) {
    std::uint64_t h = after * 0xC2B2AE3D27D4EB4Full;
    for (const Part& p : parts) {
        h ^= reinterpret_cast<std::uintptr_t>(p.values) + (std::uint64_t{p.count} << 48);
        h = (h ^ (std::uint64_t(p.layout) << 32) ^ FloatBits(p.weight)) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    return h;
}

// Weights compare by their bits, as start values do: 0 and -0 are told apart.
bool SharedPoses::SameKey(const Slot& s, std::uint64_t hash, std::uint64_t after, std::span<const Part> parts) const {
    if (s.hash != hash || s.after != after || s.partCount != parts.size()) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& a = parts_[s.firstPart + i];
        const Part& b = parts[i];
        if (a.values != b.values || a.count != b.count || a.layout != b.layout ||
            FloatBits(a.weight) != FloatBits(b.weight))
            return false;
    }
    return true;
}

bool SharedPoses::SameStarts(const Slot& s) const {
    // The values being told lie past keptStarts_: with 8 kept and 11 in all, 3 are told, and only
    // a slot of 3 joints can match. With none told there is no element to point at, so memcmp is
    // skipped.
    const std::size_t told = starts_.size() - keptStarts_;
    return told == s.jointCount &&
           (told == 0 || std::memcmp(&starts_[s.firstStart], &starts_[keptStarts_], told * sizeof(starts_[0])) == 0);
}

// Open addressing, linear probing; the table is never more than half full. Poses of one key with
// other start values follow one another in the probe.
SharedPoses::Slot* SharedPoses::Find(std::uint64_t after, std::span<const Part> parts) {
    const std::uint64_t hash = Hash(after, parts);
    // Masking works because the size is a power of two: 256, doubled by Grow.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(hash ^ (hash >> 32)) & mask; slots_[i].generation == generation_;
         i = (i + 1) & mask) {
        Slot& s = slots_[i];
        // With `after` set, that pose is the start, so no start values are compared.
        if (SameKey(s, hash, after, parts) && (after != 0 || SameStarts(s))) return &s;
    }
    return nullptr;
}

SharedPoses::Found SharedPoses::Take(Slot* s) {
    if (!s) return {};
    s->shared = true;
    return {{joints_.data() + s->firstJoint, s->jointCount}, s->id};
}

SharedPoses::Found SharedPoses::Next(std::uint64_t after, std::span<const Part> parts) {
    return after != 0 && used_ != 0 ? Take(Find(after, parts)) : Found{};
}

bool SharedPoses::WasShared(std::uint64_t id) const {
    return std::binary_search(sharedBefore_.begin(), sharedBefore_.end(), id);
}

void SharedPoses::AddStart(const std::array<float, 4>& values) { starts_.push_back(values); }

SharedPoses::Found SharedPoses::Same(std::span<const Part> parts) {
    const Found found = used_ != 0 ? Take(Find(0, parts)) : Found{};
    // A hit uses up the told values; a miss leaves them for the Keep that follows.
    if (!found.joints.empty()) starts_.resize(keptStarts_);
    return found;
}

std::span<SharedPoses::Joint> SharedPoses::Keep(std::uint64_t after, std::span<const Part> parts, std::size_t joints,
                                                std::uint64_t& id) {
    id = ++lastId_;
    joints_.resize(joints_.size() + joints);
    // Taken after the resize, which may move joints_ and so end earlier spans.
    const std::span<Joint> kept{joints_.data() + joints_.size() - joints, joints};
    if (after == 0 && starts_.size() - keptStarts_ != joints) {  // told no start values: not to be found
        starts_.resize(keptStarts_);
        return kept;
    }
    if (after != 0) starts_.resize(keptStarts_);
    // With 256 slots the 128th pose still fits (2 * 128 = 256) and the 129th doubles the table
    // first. The free half is what ends the probe loops.
    if (2 * (used_ + 1) > slots_.size()) Grow();
    const std::uint64_t hash = Hash(after, parts);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
    while (slots_[i].generation == generation_) i = (i + 1) & mask;
    filled_.push_back(i);
    slots_[i] = {hash,
                 after,
                 id,
                 generation_,
                 static_cast<std::uint32_t>(parts_.size()),
                 static_cast<std::uint32_t>(parts.size()),
                 static_cast<std::uint32_t>(joints_.size() - joints),
                 static_cast<std::uint32_t>(joints),
                 static_cast<std::uint32_t>(keptStarts_),
                 false};
    ++used_;
    parts_.insert(parts_.end(), parts.begin(), parts.end());
    keptStarts_ = starts_.size();
    return kept;
}

void SharedPoses::Clear() {
    sharedBefore_.clear();
    // Done before the generation moves on, while the slots in filled_ still hold this advance's
    // poses.
    for (std::size_t i : filled_)
        if (slots_[i].shared) sharedBefore_.push_back(slots_[i].id);
    filled_.clear();
    std::sort(sharedBefore_.begin(), sharedBefore_.end());
    if (++generation_ == 0) {  // wrapped: old stamps could match again
        for (Slot& s : slots_) s.generation = 0;
        generation_ = 1;
    }
    used_ = 0;
    parts_.clear();
    joints_.clear();
    starts_.clear();
    keptStarts_ = 0;
}

void SharedPoses::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    // Slots of older generations are left behind. The new index goes back into filled_, through
    // which Clear finds the slots.
    for (std::size_t& filled : filled_) {
        const Slot& s = old[filled];
        std::size_t i = static_cast<std::size_t>(s.hash ^ (s.hash >> 32)) & mask;
        while (slots_[i].generation == generation_) i = (i + 1) & mask;
        slots_[i] = s;
        filled = i;
    }
}

}  // namespace engine
