/*
 * Scans the components on a part's body object, then on its colliders' objects, for a trigger
 * handler, stopping at the first, and caches the answer in the part.
 */
#include "engine/physics/bullet/TriggerListeners.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine::physics_detail {
namespace {

// Destroyed and disabled components count too: that errs towards testing a pair.
bool HasListener(const GameObject* object) {
    if (!object) return false;
    for (const auto& c : object->components())
        if (c->contactCalls() & (kTriggerEnterCall | kTriggerExitCall)) return true;
    return false;
}

}  // namespace

bool HearsTriggers(const Part& part, std::uint64_t pass) {
    // A new part holds pass 0 and false, so passes must start above 0 or this returns false
    // unscanned.
    if (part.listenersPass == pass) return part.listened;
    const GameObject* bodyObject = part.body && part.body->rigidbody ? part.body->rigidbody->gameObject() : nullptr;
    bool heard = HasListener(bodyObject);
    for (const ColliderRecord* c : part.colliders) {
        if (heard) break;
        const GameObject* object = c->collider ? c->collider->gameObject() : nullptr;
        // The body's object was scanned above; a static part has none, so each collider object is
        // scanned.
        if (object != bodyObject) heard = HasListener(object);
    }
    part.listenersPass = pass;
    part.listened = heard;
    return heard;
}

}  // namespace engine::physics_detail
