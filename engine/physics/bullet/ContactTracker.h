#pragma once
// Turns the pairs touching in each step into enter / stay / exit events, in a fixed order.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine::physics_detail {

struct PairKey {
    std::uint64_t low = 0;   // serial of the collider registered first
    std::uint64_t high = 0;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

// A pair touching in this step; its contact points are [contactsBegin, contactsEnd) of the
// step's contact list. `low` and `high` are the colliders of the key's serials.
struct TouchingPair {
    PairKey key;
    Collider* low = nullptr;
    Collider* high = nullptr;
    std::uint32_t contactsBegin = 0;
    std::uint32_t contactsEnd = 0;
};

struct TrackedPair {
    PairKey key;
    Ref<Collider> low;
    Ref<Collider> high;
};

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

inline bool IsExit(ContactKind kind) { return kind == ContactKind::TriggerExit || kind == ContactKind::CollisionExit; }

struct ContactEvent {
    ContactKind kind = ContactKind::TriggerEnter;
    const TrackedPair* pair = nullptr;
    std::uint32_t contactsBegin = 0;
    std::uint32_t contactsEnd = 0;
    std::size_t slot = 0;  // place of the pair while the lists fill
};

class ContactTracker {
public:
    // `touching` is sorted by key, one entry per pair. A pair that stopped touching gets an exit
    // only while `stillThere` holds for both of its colliders (same registration, enabled).
    template <class StillThere>
    const std::vector<ContactEvent>& Update(const std::vector<TouchingPair>& touching, StillThere&& stillThere);

private:
    void Begin(const TouchingPair& t);
    void Keep(TrackedPair& previous, const TouchingPair& t);
    void End(TrackedPair& previous);

    std::vector<TrackedPair> tracked_;
    std::vector<TrackedPair> next_;
    std::vector<TrackedPair> ended_;
    std::vector<ContactEvent> events_;
};

template <class StillThere>
const std::vector<ContactEvent>& ContactTracker::Update(const std::vector<TouchingPair>& touching,
                                                        StillThere&& stillThere) {
    // The lists keep their room from step to step; reserving an exact size here would take new
    // room on every step the pair count grows.
    next_.clear();
    ended_.clear();
    events_.clear();
    std::size_t i = 0, j = 0;
    while (i < tracked_.size() || j < touching.size()) {
        if (j == touching.size() || (i < tracked_.size() && tracked_[i].key < touching[j].key)) {
            TrackedPair& gone = tracked_[i++];
            if (stillThere(gone.low, gone.key.low) && stillThere(gone.high, gone.key.high)) End(gone);
        } else if (i == tracked_.size() || touching[j].key < tracked_[i].key) {
            Begin(touching[j++]);
        } else {
            Keep(tracked_[i++], touching[j++]);
        }
    }
    tracked_.swap(next_);
    // Events point into the lists just filled; neither changes until the next update.
    for (ContactEvent& e : events_) e.pair = IsExit(e.kind) ? &ended_[e.slot] : &tracked_[e.slot];
    return events_;
}

}  // namespace engine::physics_detail
