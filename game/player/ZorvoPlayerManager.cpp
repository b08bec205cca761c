/*
 * Runs the runner through the road and the knock-out, passing contacts and crowd news on as
 * events. Trigger contacts are sorted by what the collider belongs to, and the friends group
 * manager reports its coins through the runner's own event. A knock-out switches the movement
 * controller off, lets physics simulate by itself and breaks the skin; Continue undoes those
 * steps. The animation manager, run manager and skin must be in place before the run starts, since
 * they are used without checks.
 */
#include "game/player/ZorvoPlayerManager.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/player/IPlayerAnimationManager.h"
#include "game/player/PlayerSkinManager.h"
#include "game/presentation/drops/DropSplash.h"
#include "game/presentation/drops/SplashMasks.h"
#include "game/presentation/drops/WaterDrop.h"
#include "game/runner/arena/IFinishManager.h"
#include "game/runner/coins/CoinManager.h"
#include "game/runner/friends/FriendsGroup.h"
#include "game/runner/friends/FriendsGroupManager.h"
#include "game/runner/friends/SimpleFriendObject.h"
#include "game/runner/movement/IRunManager.h"
#include "game/runner/obstacles/SimpleObstacle.h"
#include "game/store/ColorsConfig.h"

namespace Duvevidi::Player {

using engine::Vec3;

namespace {
// The animation speed follows the run speed at this ratio.
constexpr float kRunAnimationRatio = 7.0f;
// Steering changes up to this size leave the animation alone.
constexpr float kTurnThreshold = 0.01f;
constexpr float kColliderHiddenTime = 1.0f;
}  // namespace

void ZorvoPlayerManager::Reflect(engine::Reflector& r) {
    IPlayerManager::Reflect(r);
    r.Field("skinConteiner", skinConteiner);
    r.Field("playerCollider", playerCollider);
    r.Field("friendsGroupManager", friendsGroupManager);
    r.Field("convertParticle", convertParticle);
    r.Field("center", center);
    r.Field("waterdropsCount", waterdropsCount);
    r.Field("waterDropPrefab", waterDropPrefab);
    r.Field("dropSplashPrefab", dropSplashPrefab);
    r.Field("colorsConfig", colorsConfig);
}

// The effect stays hidden until Convert shows it.
void ZorvoPlayerManager::Awake() { convertParticle->gameObject()->SetActive(false); }

PlayerSkinManager* ZorvoPlayerManager::GetPlayerSkinManager() const { return playerSkinManager.get(); }

Vec3 ZorvoPlayerManager::GetCenterPosition() const { return center->position(); }

// ---- the run ---------------------------------------------------------------------------

void ZorvoPlayerManager::StartRun(IArenaManager* arena) {
    // Subscribed before the crowd starts, so no coin taken by a friend is missed.
    friendsGroupManager->OnFriendCollectdCoin.Add(this, &ZorvoPlayerManager::OnFriendCollectedCoin);
    friendsGroupManager->StartRun(arena);
    IPlayerManager::StartRun(arena);
}

void ZorvoPlayerManager::Running(IRunManager* runner) {
    IPlayerManager::Running(runner);
    const auto params = runner->GetRunningParams();
    // The stored turn changes only when the threshold is passed, so small changes add up: from 0,
    // a turn of 0.005 is ignored, but 0.012 is passed on because it is compared with 0, not with
    // 0.005.
    if (std::fabs(turn - params.turn) > kTurnThreshold) {
        turn = params.turn;
        // A run speed of 7 plays the animation at normal speed, and 14 at double speed.
        animationManager->Run(params.speed / kRunAnimationRatio, turn);
    }
}

void ZorvoPlayerManager::StopRun(IArenaManager* arena, RunnerRestult runnerRestult) {
    // Pairs with the Add in StartRun, so friends' coins are reported only while a run is on. The
    // base and the crowd then stop in the reverse of their starting order.
    friendsGroupManager->OnFriendCollectdCoin.Remove(this, &ZorvoPlayerManager::OnFriendCollectedCoin);
    IPlayerManager::StopRun(arena, runnerRestult);
    friendsGroupManager->StopRun();
}

void ZorvoPlayerManager::OnFriendCollectedCoin(IFriendObject* /*friendObject*/, CoinManager* coin) {
    OnCollectCoin.Invoke(this, coin);
}

void ZorvoPlayerManager::CollectFriends(Callback collected) { friendsGroupManager->CollectFriends(std::move(collected)); }

// ---- contacts and crowd events ---------------------------------------------------------

void ZorvoPlayerManager::OnTriggerEnter(engine::Collider* other) {
    // The first match wins, so one contact raises at most one event. Parents are searched because
    // the collider may sit on a child of the object it belongs to.
    if (other->GetComponentInParent<Runner::IFinishManager>()) {
        OnEndPath.Invoke(this);
    } else if (auto* coin = other->GetComponentInParent<CoinManager>()) {
        OnCollectCoin.Invoke(this, coin);
        // Destroyed only after the listeners have had the coin, since they receive a pointer to
        // it.
        coin->DestroyCoin();
    } else if (auto* obstacle = other->GetComponentInParent<Runner::SimpleObstacle>()) {
        OnHitObstacle.Invoke(this, obstacle, other);
    } else if (auto* friendObject = other->GetComponentInParent<Runner::Friends::SimpleFriendObject>()) {
        // A friend standing outside any cluster is scenery.
        if (auto* group = friendObject->GetComponentInParent<FriendsGroup>())
            OnHitFriendsGroup.Invoke(this, group, friendObject, other);
    }
}

void ZorvoPlayerManager::FriendHitObstacle(IFriendObject* friendObject, IObstacle* obstacle, engine::Collider* collider) {
    OnFriendHitObstacle.Invoke(friendObject, obstacle, collider);
}

void ZorvoPlayerManager::LostFriend(IFriendObject* friendObject) { OnLostFriend.Invoke(this, friendObject); }

void ZorvoPlayerManager::CollectFriend(IFriendObject* friendObject) { OnCollectFriend.Invoke(this, friendObject); }

// ---- knock-out ---------------------------------------------------------------------------

void ZorvoPlayerManager::DidnotRunToTheFinish() {
    // The controller is switched off first, so it no longer moves the runner or steps physics
    // while the listeners and the break-up run.
    runManager->enabled(false);
    IPlayerManager::DidnotRunToTheFinish();
    // The movement controller stepped physics itself; the flying pieces need the world to run.
    engine::Physics::autoSimulation(true);
    DestroyPlayer();
}

void ZorvoPlayerManager::DestroyPlayer() {
    playerSkinManager->OnLastAttackComplited();
    // The number of drops grows with the configured count: the default of 30 gives a range from 30
    // to 60.
    const int count = engine::Random::Range(waterdropsCount, 2 * waterdropsCount);
    Plenko::Effects::WaterDrop::CreateDrop(count, GetCenterPosition(), waterDropPrefab.get(),
                                           [this](Plenko::Effects::WaterDrop* drop) {
                                               OnCreateDrop(drop, dropSplashPrefab.get());
                                           });
}

void ZorvoPlayerManager::OnCreateDrop(Plenko::Effects::WaterDrop* waterDrop,
                                      Plenko::Effects::DropSplash* splashPrefab) {
    waterDrop->Set(GetDropConfig(), Plenko::Effects::RandomSplashMask(*colorsConfig), splashPrefab);
}

// Undoes DidnotRunToTheFinish: the controller comes back, automatic simulation goes off so that
// the controller alone steps physics again, and the animated model replaces the pieces. The
// trigger comes last, once the animator's object is active again.
void ZorvoPlayerManager::Continue() {
    runManager->enabled(true);
    engine::Physics::autoSimulation(false);
    playerSkinManager->HidePhysics();
    playerSkinManager->RessetSkin();
    animationManager->StartRun();
}

// ---- the fight -------------------------------------------------------------------------

void ZorvoPlayerManager::Convert(float time) {
    convertParticle->gameObject()->SetActive(true);
    StartRoutine(WaitAndHideConvert(time));
}

engine::Routine ZorvoPlayerManager::WaitAndHideConvert(float time) {
    co_await engine::WaitForSeconds(time);
    convertParticle->gameObject()->SetActive(false);
}

void ZorvoPlayerManager::Attack(bool isLast, ProgressCallback onUpdate, Callback complited) {
    // The wrapper means the base always receives a callable, even when complited is empty; calling
    // an empty std::function would throw.
    IPlayerManager::Attack(isLast, std::move(onUpdate), [complited = std::move(complited)] {
        if (complited) complited();
    });
}

void ZorvoPlayerManager::Damage(int value, IObstacle* /*obstacle*/, engine::Collider* other,
                                RunnerRestult /*runnerRestult*/) {
    // Off until the last callback given to Hit turns it on again, so the same obstacle cannot hit
    // twice during the reaction. An animation manager that never calls it would leave the runner
    // without contacts.
    playerCollider->enabled(false);
    const Vec3 away = engine::math::Normalized(transform()->position() - other->transform()->position());
    // The side the runner is pushed to, from -1 to 1: with the obstacle straight to its right,
    // away points left and side is -1, so a right value of 0.5 becomes -0.5. An obstacle straight
    // ahead gives 0 and no sideways motion.
    const float side = glm::dot(away, transform()->right());
    animationManager->Hit(
        static_cast<float>(value),
        [this, side](float forward, float right) { runManager->SetHitDirection(forward, side * right); },
        [this] { runManager->SetHitDirection(1, 0); }, [this] { playerCollider->enabled(true); });
}

// A routine, so it has to be started to have any effect; the collider is then off for one second.
engine::Routine ZorvoPlayerManager::HideAndEnableCollider() {
    playerCollider->enabled(false);
    co_await engine::WaitForSeconds(kColliderHiddenTime);
    playerCollider->enabled(true);
}

ENGINE_REGISTER_TYPE(ZorvoPlayerManager, "ZorvoPlayerManager")

}  // namespace Duvevidi::Player
