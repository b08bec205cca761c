/*
 * Carries the contact events of a step to the components that handle them. For each event the
 * pair's low collider is told first, then the high one, and for each of them its own object before
 * its body's. Solid contacts are described in one shared Collision that is refilled for each side,
 * so a callback that wants to keep it must copy it. Callbacks run in the middle of all this and
 * may destroy or disable anything, which is why objects are held by Ref and the pair is checked
 * again before each call. Events point into the tracker's lists and must be delivered before its
 * next update.
 */
#include "engine/physics/bullet/ContactDelivery.h"

#include <chrono>

#include "engine/physics/bullet/Access.h"
#include "engine/physics/bullet/Records.h"
#include "engine/scene/Scene.h"

namespace engine::physics_detail {
namespace {

// A kind's callback: its name for errors and its bit among the overrides of a component type.
struct Callback {
    const char* name;
    std::uint8_t bit;
};

Callback CallbackOf(ContactKind kind) {
    switch (kind) {
        case ContactKind::TriggerEnter: return {"OnTriggerEnter", kTriggerEnterCall};
        case ContactKind::TriggerExit: return {"OnTriggerExit", kTriggerExitCall};
        case ContactKind::CollisionEnter: return {"OnCollisionEnter", kCollisionEnterCall};
        case ContactKind::CollisionStay: return {"OnCollisionStay", kCollisionStayCall};
        case ContactKind::CollisionExit: return {"OnCollisionExit", kCollisionExitCall};
    }
    // Reached only by a value outside the enum.
    return {"a contact callback", kAllContactCalls};
}

// Null also when the record's body has no rigidbody, so callers may use `rigidbody` without a
// check.
BodyRecord* BodyOf(Collider& c) {
    ColliderRecord* record = Access::Record(c);
    return record && record->body && record->body->rigidbody ? record->body : nullptr;
}

// A collider without a body counts as standing still.
Vec3 VelocityBeforeStep(Collider& c) {
    BodyRecord* body = BodyOf(c);
    return body ? body->stepVelocity : Vec3(0);
}

}  // namespace

// Being alive is not enough: a collider registered again under another serial no longer belongs to
// the old pair.
bool StillRegistered(const Ref<Collider>& collider, std::uint64_t serial) {
    Collider* c = collider.get();
    if (!c) return false;
    ColliderRecord* record = Access::Record(*c);
    return record && record->serial == serial;
}

// A callback may have destroyed or disabled either collider by now; then the pair is over.
bool PairStands(const TrackedPair& pair) {
    return StillRegistered(pair.low, pair.key.low) && StillRegistered(pair.high, pair.key.high);
}

void ContactDelivery::Deliver(const std::vector<ContactEvent>& events, const std::vector<ContactSample>& samples) {
    for (const ContactEvent& e : events) {
        const TrackedPair& pair = *e.pair;
        // Checked before each side, as the low side's callbacks may have ended the pair for the
        // high side.
        for (int side = 0; side < 2 && PairStands(pair); ++side) {
            Collider& low = *pair.low.get();
            Collider& high = *pair.high.get();
            if (side == 0) TellSide(e, low, high, true, samples);
            else TellSide(e, high, low, false, samples);
        }
    }
}

// The collider's object hears of it, and its body's object when that is another one.
void ContactDelivery::TellSide(const ContactEvent& e, Collider& self, Collider& other, bool selfIsLow,
                               const std::vector<ContactSample>& samples) {
    bool trigger = e.kind == ContactKind::TriggerEnter || e.kind == ContactKind::TriggerExit;
    if (!trigger) FillCollision(e, self, other, selfIsLow, samples);
    // Looked up before the first callback, which may destroy the body, and left empty when the
    // body sits on the collider's own object, so that object isn't told twice.
    Ref<GameObject> bodyObject;
    if (BodyRecord* body = BodyOf(self); body && body->rigidbody->gameObject() != self.gameObject())
        bodyObject = body->rigidbody->gameObject();
    TellObject(*self.gameObject(), *e.pair, e.kind, other);
    if (GameObject* go = bodyObject.get()) TellObject(*go, *e.pair, e.kind, other);
}

void ContactDelivery::FillCollision(const ContactEvent& e, Collider& self, Collider& other, bool selfIsLow,
                                    const std::vector<ContactSample>& samples) {
    BodyRecord* otherBody = BodyOf(other);
    collision_.collider = &other;
    collision_.rigidbody = otherBody ? otherBody->rigidbody : nullptr;
    collision_.gameObject = collision_.rigidbody ? collision_.rigidbody->gameObject() : other.gameObject();
    collision_.transform = collision_.gameObject->transform();
    // The other's velocity as seen from self: self at (3, 0, 0) against a bodiless wall gives (-3,
    // 0, 0).
    collision_.relativeVelocity = VelocityBeforeStep(other) - VelocityBeforeStep(self);
    collision_.contacts.clear();
    // Exit events come with the empty range [0, 0) and so carry no contacts.
    for (std::uint32_t i = e.contactsBegin; i < e.contactsEnd; ++i) {
        const ContactSample& s = samples[i];
        // Samples hold the normal towards the low collider; turned round for the high one, it
        // points towards self on both sides. A normal of (0, 1, 0) for low reads (0, -1, 0) for
        // high.
        collision_.contacts.push_back({s.point, selfIsLow ? s.normal : -s.normal, s.separation, &self, &other});
    }
}

// One callback to one component. Handed to SafeCall by a single reference, so the call fits
// inside std::function without an allocation.
struct CallbackCall {
    Component* target;
    ContactKind kind;
    Collider* other;
    const Collision* collision;

    void operator()() const {
        switch (kind) {
            case ContactKind::TriggerEnter: target->OnTriggerEnter(other); break;
            case ContactKind::TriggerExit: target->OnTriggerExit(other); break;
            case ContactKind::CollisionEnter: target->OnCollisionEnter(*collision); break;
            case ContactKind::CollisionStay: target->OnCollisionStay(*collision); break;
            case ContactKind::CollisionExit: target->OnCollisionExit(*collision); break;
        }
    }
};

// Every component of the object, disabled ones included, while the object stays active.
void ContactDelivery::TellObject(GameObject& object, const TrackedPair& pair, ContactKind kind, Collider& other) {
    Ref<GameObject> alive(&object);
    receivers_.clear();
    const Callback callback = CallbackOf(kind);
    // Receivers are gathered first, since a callback may add or remove components and upset a walk
    // over the object's own list.
    for (const auto& c : object.components())
        if ((c->contactCalls() & callback.bit) && c->IsAlive()) receivers_.emplace_back(c.get());
    for (const Ref<Component>& ref : receivers_) {
        // `alive` must be tested first: once the object is gone, `object` may not be touched.
        if (!alive || !object.activeInHierarchy() || !PairStands(pair)) break;
        // Destroyed by an earlier callback of this same round.
        Component* c = ref.get();
        if (!c) continue;
        const CallbackCall call{c, kind, &other, &collision_};
        const auto start = std::chrono::steady_clock::now();
        Scene::SafeCall(*c, callback.name, [&call] { call(); });
        callbackSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}

}  // namespace engine::physics_detail
