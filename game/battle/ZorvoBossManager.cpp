/*
 * Drives one figure in two modes. While it fights, its bodies are kinematic and the animator moves
 * it: Attack sets triggers, and for the last punch WaitToAttack polls an animator value to learn
 * when it lands. OnFinalBlow switches to physics: the limbs become dynamic, AnimationTransform
 * carries the main body along a curve, and each step loosens the joint before passing the progress
 * on. Awake puts paint sprayers on the solid colliders other than gloves, and StopSliding removes
 * them after the flight.
 */
#include "game/battle/ZorvoBossManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/CurveField.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "game/battle/GloveManager.h"
#include "game/presentation/AnimationTransform.h"
#include "game/presentation/drops/DropConfig.h"
#include "game/presentation/drops/DropSplash.h"
#include "game/presentation/drops/WaterDrop.h"
#include "game/presentation/drops/WaterDropCollisionManager.h"
#include "game/store/ColorsConfig.h"

namespace Duvevidi::Battle {

namespace {
constexpr const char* kLastAttackValue = "last_attack_value";
constexpr float kLastAttackLanded = 0.5f;
constexpr float kLooseJointMaximumForce = 100000;
}  // namespace

void ZorvoBossManager::Reflect(engine::Reflector& r) {
    IBossManager::Reflect(r);
    r.Field("bossAnimator", bossAnimator);
    r.Field("flyCurve", flyCurve);
    r.Field("timeCurve", timeCurve);
    r.Field("mainBody", mainBody);
    r.Field("center", center);
    r.Field("physicMaterial", physicMaterial);
    r.Field("configurableJoint", configurableJoint);
    r.Field("waterDropPrefab", waterDropPrefab);
    r.Field("dropSplashPrefab", dropSplashPrefab);
    r.Field("dropData", dropData);
    r.Field("colorsConfig", colorsConfig);
    r.Field("dropTime", dropTime);
    r.Field("deltaY", deltaY);
    r.Field("jointSpring", jointSpring);
}

void ZorvoBossManager::Awake() {
    TriggerPhysics(false);
    waterDropCollisionManagers.clear();
    DressColliders();
}

// Every collider gets the boss's surface; the solid ones that are not gloves spray paint when
// they scrape the road.
void ZorvoBossManager::DressColliders() {
    std::vector<engine::Collider*> colliders;
    GetComponentsInChildren(colliders, true);
    // The colliders are gathered beforehand, so adding components inside the loop does not disturb
    // the walk.
    for (engine::Collider* collider : colliders) {
        collider->material(physicMaterial.get());
        if (collider->isTrigger() || collider->GetComponent<GloveManager>()) continue;
        auto* sprayer = collider->gameObject()->AddComponent<Plenko::Effects::WaterDropCollisionManager>();
        sprayer->Setup(waterDropPrefab.get(), dropSplashPrefab.get(), colorsConfig.get(), dropData.get(), dropTime);
        waterDropCollisionManagers.emplace_back(sprayer);
    }
}

void ZorvoBossManager::TriggerPhysics(bool isOn) {
    std::vector<engine::Rigidbody*> bodies;
    GetComponentsInChildren(bodies, true);
    for (engine::Rigidbody* body : bodies) body->isKinematic(!isOn);
}

// GloveManager splashes this paint when the boss is hit; the sprayers get the same one.
Plenko::Effects::DropConfig* ZorvoBossManager::GetDropConfig() const { return dropData.get(); }

engine::Rigidbody* ZorvoBossManager::GetBpdy() const { return mainBody.get(); }

void ZorvoBossManager::StartBoss() {}

void ZorvoBossManager::Preparation() { bossAnimator->SetBool("prep", true); }

void ZorvoBossManager::Attack(bool isLast, ProgressCallback onUpdate, Callback complited) {
    if (!isLast) {
        // The bound 2 is left out, so 0 and 1 pick the left or right punch with even odds.
        bossAnimator->SetTrigger(engine::Random::Range(0, 2) == 0 ? "left_attack" : "right_attack");
        return;
    }
    bossAnimator->SetTrigger("last_attack");
    waitToAttack = StartRoutine(WaitToAttack(std::move(onUpdate), std::move(complited)));
}

// The callbacks are taken by value because the routine outlives the call that started it. If the
// animator's value reads 0.2, 0.4 and then 0.6, onUpdate gets 0.2 and 0.4 and finally exactly 0.5,
// so no value past the landing is passed on. A value already at 0.5 lands at once.
engine::Routine ZorvoBossManager::WaitToAttack(ProgressCallback onUpdate, Callback complited) {
    float value = bossAnimator->GetFloat(kLastAttackValue);
    while (value < kLastAttackLanded) {
        if (onUpdate) onUpdate(value);
        value = bossAnimator->GetFloat(kLastAttackValue);
        co_await engine::WaitForEndOfFrame();
    }
    if (onUpdate) onUpdate(kLastAttackLanded);
    if (complited) complited();
}

void ZorvoBossManager::OnFinalBlow(float time, float height, float distance, engine::Vec3 direction,
                                   Callback onComplitedMove, Callback onComplited, ProgressCallback onUpdate,
                                   float waitTime) {
    // Read before the flight because LoosenJoint overwrites the drive at each step, and fading
    // from the current value would compound. It replaces the reflected jointSpring.
    jointSpring = configurableJoint->yDrive().positionSpring;
    TriggerPhysics(true);
    // An enabled animator would go on posing the limbs against the physics.
    bossAnimator->enabled(false);
    mainBody->centerOfMass(center->localPosition());
    mainBody->useGravity(false);
    // Has to follow TriggerPhysics(true), which would turn the main body dynamic again.
    mainBody->isKinematic(true);  // the flight places it; the limbs hang from it
    engine::Ref<ZorvoBossManager> self = this;
    auto step = [self, onUpdate = std::move(onUpdate)](float u) {
        // Loosened first, because the battle's onUpdate steps the physics and so uses the drive
        // set for this progress.
        if (self) self->LoosenJoint(u);
        if (onUpdate) onUpdate(u);
    };
    Plenko::AnimationTransform::MoveInCurve(mainBody->transform(), time, height, distance, direction, deltaY, flyCurve,
                                            timeCurve, std::move(onComplitedMove), std::move(onComplited),
                                            std::move(step), waitTime);
}

// The drive that held the body up fades to nothing along the path.
void ZorvoBossManager::LoosenJoint(float progress) {
    engine::JointDrive drive;
    // A spring of 1000 is 750 at progress 0.25 and 0 at 1; the clamp keeps progress past 1 from
    // making it negative.
    drive.positionSpring = jointSpring * (1 - engine::math::Clamp01(progress));
    drive.positionDamper = 0;
    drive.maximumForce = kLooseJointMaximumForce;
    configurableJoint->yDrive(drive);
}

void ZorvoBossManager::StopSliding() {
    for (auto& sprayer : waterDropCollisionManagers)
        if (sprayer) scene()->Destroy(sprayer.get());
    waterDropCollisionManagers.clear();
}

}  // namespace Duvevidi::Battle

ENGINE_REGISTER_TYPE(Duvevidi::Battle::ZorvoBossManager, "ZorvoBossManager")
