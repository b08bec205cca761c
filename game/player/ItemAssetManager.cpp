/*
 * Switches a worn item between resting on its anchor and flying as a physics body, after which it
 * removes itself. AddForce is a one-way step: it frees the body, pushes it, stops the animations
 * and starts the countdown to destruction. A Rigidbody is expected on the same object.
 */
#include "game/player/ItemAssetManager.h"

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "game/runner/motions/ItemAnimations.h"

namespace Duvevidi::Player {

namespace {
constexpr float kFlightTime = 3.5f;
}  // namespace

void ItemAssetManager::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    // In a template "id" names the component itself, so the item's id is written as "itemId".
    r.Field("itemId", id);
}

void ItemAssetManager::DisablePhysics() { GetComponent<engine::Rigidbody>()->isKinematic(true); }

void ItemAssetManager::AddForce(const engine::Vec3& force) {
    auto* body = GetComponent<engine::Rigidbody>();
    // The body must stop being kinematic before the push, because a kinematic body ignores forces.
    body->isKinematic(false);
    body->AddForce(force, engine::ForceMode::Impulse);
    std::vector<Runner::ItemAnimations*> animations;
    GetComponentsInChildren(animations);
    for (Runner::ItemAnimations* animation : animations) animation->Stop();
    StartRoutine(WaitAndDestroy());
}

// Once this has been started, nothing here cancels it: 3.5 seconds later the whole object goes,
// not just the component.
engine::Routine ItemAssetManager::WaitAndDestroy() {
    co_await engine::WaitForSeconds(kFlightTime);
    engine::Destroy(gameObject());
}

ENGINE_REGISTER_TYPE(ItemAssetManager, "ItemAssetManager")

}  // namespace Duvevidi::Player
