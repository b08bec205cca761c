/*
 * Takes one friend from grey and idle through running in the crowd to knocked out. OnAddedToGroup
 * gives it its colours, StartRunning records its offset from the runner, and each UpdateRunning
 * turns that offset into a velocity, so StartRunning has to come first. Trigger contacts go out as
 * events carrying this friend, which leaves the outcome to the listeners. Leaving the run
 * deactivates the object instead of destroying it.
 */
#include "game/runner/friends/SimpleFriendObject.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Time.h"
#include "game/presentation/drops/SplashMasks.h"
#include "game/presentation/drops/WaterDrop.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/coins/CoinManager.h"
#include "game/runner/fog/FogEffectObject.h"
#include "game/runner/friends/FriendSkinManager.h"
#include "game/runner/friends/FriendsGroup.h"
#include "game/runner/friends/IFriendAnimationManager.h"
#include "game/runner/movement/IRunManager.h"
#include "game/runner/obstacles/IObstacle.h"
#include "game/store/ColorsConfig.h"

namespace Duvevidi::Runner::Friends {

using engine::Vec3;
namespace math = engine::math;

namespace {
constexpr float kJoinEffectTime = 0.5f;
// The pull towards the friend's lateral place, per second.
constexpr float kLateralGain = 5.0f;
// The sway: a tenth of the half-road, one full swing per second.
constexpr float kSwayShare = 0.1f;
constexpr float kTwoPi = 2.0f * math::kPi;

void SetActive(const engine::Ref<engine::Transform>& node, bool active) { node->gameObject()->SetActive(active); }
}  // namespace

void SimpleFriendObject::Reflect(engine::Reflector& r) {
    IFriendObject::Reflect(r);
    r.Field("capsule", capsule);
    r.Field("body", body);
    r.Field("addParticle", addParticle);
    r.Field("removeParticle", removeParticle);
    r.Field("center", center);
    r.Field("colorsConfig", colorsConfig);
}

void SimpleFriendObject::Awake() {
    SetActive(addParticle, false);
    SetActive(removeParticle, false);
    friendAnimationManager->Init();
    gameObject()->AddComponent<Runner::FogEffectObject>();
    // Looked up rather than reflected, so the colour changes and OnCreateDrop depend on Awake
    // having run.
    friendSkinManager = GetComponentInChildren<FriendSkinManager>();
    friendSkinManager->MakeGray();
}

float SimpleFriendObject::GetRadius() const { return capsule->radius(); }

Vec3 SimpleFriendObject::GetCenterPosition() const { return center->position(); }

void SimpleFriendObject::StartRunning(IRunManager* runManager, IArenaManager* arenaManager) {
    if (!body) return;
    // A random phase for each friend keeps the crowd from swaying in step.
    startAngle = engine::Random::Range(0.0f, kTwoPi);
    // How far the friend's centre may stand from the middle of the road with its capsule still
    // inside: a road 6 wide and a radius of 0.5 give 2.5.
    roadDeltaX = 0.5f * arenaManager->GetRoadSize().x - GetRadius();
    startLocalPosition = transform()->position() - runManager->transform()->position();
    startPositionX = arenaManager->transform()->position().x;
    friendAnimationManager->StartRun();
}

// Steers by velocity: z copies the run speed, while x closes the gap to the wanted place. With the
// arena at x 0, roadDeltaX 2.5, the runner at 2 and an offset of 1, the place is 3, clamped to
// 2.5. The sway comes on top of the clamp and adds at most 0.25 here. A gap of 0.4 then gives a
// sideways speed of 2.
void SimpleFriendObject::UpdateRunning(IRunManager* runManager) {
    if (!body) return;
    const Vec3 runner = runManager->transform()->position();
    const float speed = runManager->GetRunningParams().speed;
    const float place = math::Clamp(runner.x + startLocalPosition.x - startPositionX, -roadDeltaX, roadDeltaX);
    const float sway = kSwayShare * roadDeltaX * std::sin(startAngle + kTwoPi * engine::Time::time());
    const float pull = kLateralGain * (startPositionX + place + sway - body->position().x);
    body->velocity(Vec3(pull, 0, speed));
}

// Callers test body first, as this does not.
void SimpleFriendObject::Stand() { body->velocity(Vec3(0)); }

// Unlike StopRunning, this leaves the animation driver untold.
void SimpleFriendObject::PauseRunning(IRunManager* /*runManager*/) {
    if (body) Stand();
}

void SimpleFriendObject::StopRunning(IRunManager* /*runManager*/) {
    // StartRunning also returns early without a body, so the animation's StartRun and StopRun stay
    // paired.
    if (!body) return;
    Stand();
    friendAnimationManager->StopRun();
}

void SimpleFriendObject::OnAddedToGroup() {
    SetActive(addParticle, true);
    friendSkinManager->MakeNormal();
    StartRoutine(HideAddParticle());
}

engine::Routine SimpleFriendObject::HideAddParticle() {
    co_await engine::WaitForSeconds(kJoinEffectTime);
    SetActive(addParticle, false);
}

// With force the friend vanishes at once. Otherwise it turns grey and stays active until the
// animation driver reports the death finished, since deactivating it now would hide the animation.
void SimpleFriendObject::DestroyFriendObject(bool force) {
    if (force) {
        gameObject()->SetActive(false);
        return;
    }
    SetActive(removeParticle, true);
    friendSkinManager->MakeGray();
    // The friend may be gone by the time the callback comes, so it holds a Ref and tests it before
    // touching anything.
    friendAnimationManager->Die([self = engine::Ref<SimpleFriendObject>(this)] {
        if (!self) return;
        SetActive(self->removeParticle, false);
        self->gameObject()->SetActive(false);
    });
}

void SimpleFriendObject::OnCreateDrop(Plenko::Effects::WaterDrop* waterDrop,
                                      Plenko::Effects::DropSplash* dropSplashPrefab) {
    waterDrop->Set(friendSkinManager->GetDropConfig(), Plenko::Effects::RandomSplashMask(*colorsConfig),
                   dropSplashPrefab);
}

// The first match wins: something that is both obstacle and coin counts as an obstacle. Parents
// are searched too, because the collider may sit on a child of the object that carries the
// component.
void SimpleFriendObject::OnTriggerEnter(engine::Collider* other) {
    if (auto* obstacle = other->GetComponentInParent<Runner::IObstacle>()) {
        engine::Log::Debug(other->gameObject()->name());
        OnHitObstacle.Invoke(this, obstacle, other);
    } else if (auto* coin = other->GetComponentInParent<Runner::CoinManager>()) {
        // Listeners are told before the coin is destroyed, so they can still read it.
        OnCollectCoin.Invoke(this, coin);
        coin->DestroyCoin();
    } else if (auto* touched = other->GetComponentInParent<SimpleFriendObject>()) {
        // Touching a friend of one's own cluster means nothing.
        auto* group = touched->GetComponentInParent<FriendsGroup>();
        // A touched friend with no cluster above it is ignored. If this friend has none itself,
        // its side compares as null and the event is still raised.
        if (group && group != GetComponentInParent<FriendsGroup>()) OnHitFriendsGroup.Invoke(this, group, touched, other);
    }
}

ENGINE_REGISTER_TYPE(SimpleFriendObject, "SimpleFriendObject")

}  // namespace Duvevidi::Runner::Friends
