/*
 * Switches a piece between resting and flying by its rigidbody's kinematic flag, and starts the
 * countdown to greying and removal with the push.
 */
#include "game/runner/friends/FriendPhysics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace Duvevidi::Runner::Friends {

namespace {
constexpr float kColouredTime = 1.5f;
constexpr float kGreyTime = 10.0f;
}  // namespace

void FriendPhysics::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("skins", skins);
}

void FriendPhysics::DisablePhysics() { GetComponent<engine::Rigidbody>()->isKinematic(true); }

void FriendPhysics::AddForce(const engine::Vec3& force) {
    auto* body = GetComponent<engine::Rigidbody>();
    // A kinematic body ignores forces, so this must come before the impulse.
    body->isKinematic(false);
    body->AddForce(force, engine::ForceMode::Impulse);
    StartRoutine(WaitAndMakeGray());
}

engine::Routine FriendPhysics::WaitAndMakeGray() {
    co_await engine::WaitForSeconds(kColouredTime);
    MakeGray();
    co_await engine::WaitForSeconds(kGreyTime);
    // The piece goes 11.5 seconds after the push: 1.5 in colour, then 10 in grey.
    engine::Destroy(gameObject());
}

ENGINE_REGISTER_TYPE(FriendPhysics, "FriendPhysics")

}  // namespace Duvevidi::Runner::Friends
