#pragma once
// Tells the components of both sides about each contact event, after the step.
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/bullet/ContactTracker.h"

namespace engine::physics_detail {

struct ContactSample {
    Vec3 point{0};
    Vec3 normal{0};  // towards the pair's low collider
    float separation = 0;
};

// A collider that still takes part in contacts under the registration `serial`.
bool StillRegistered(const Ref<Collider>& collider, std::uint64_t serial);
bool PairStands(const TrackedPair& pair);

class ContactDelivery {
public:
    void Deliver(const std::vector<ContactEvent>& events, const std::vector<ContactSample>& samples);
    // Wall time spent inside the components' callbacks so far.
    double callbackSeconds() const { return callbackSeconds_; }

private:
    void TellSide(const ContactEvent& e, Collider& self, Collider& other, bool selfIsLow,
                  const std::vector<ContactSample>& samples);
    void FillCollision(const ContactEvent& e, Collider& self, Collider& other, bool selfIsLow,
                       const std::vector<ContactSample>& samples);
    void TellObject(GameObject& object, const TrackedPair& pair, ContactKind kind, Collider& other);

    std::vector<Ref<Component>> receivers_;
    Collision collision_;
    double callbackSeconds_ = 0;
};

}  // namespace engine::physics_detail
