#include "engine/physics/bullet/ContactTracker.h"

namespace engine::physics_detail {

void ContactTracker::Begin(const TouchingPair& t) {
    ContactKind kind = t.key.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter;
    events_.push_back({kind, nullptr, t.contactsBegin, t.contactsEnd, next_.size()});
    next_.push_back({t.key, Ref<Collider>(t.low), Ref<Collider>(t.high)});
}

// Trigger pairs are told only when they begin and end; solid pairs on every step in between.
void ContactTracker::Keep(TrackedPair& previous, const TouchingPair& t) {
    if (!t.key.trigger) events_.push_back({ContactKind::CollisionStay, nullptr, t.contactsBegin, t.contactsEnd, next_.size()});
    next_.push_back(std::move(previous));
}

void ContactTracker::End(TrackedPair& previous) {
    ContactKind kind = previous.key.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
    events_.push_back({kind, nullptr, 0, 0, ended_.size()});
    ended_.push_back(std::move(previous));
}

}  // namespace engine::physics_detail
