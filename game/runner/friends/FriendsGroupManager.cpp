/*
 * Keeps the crowd in two lists, `friendObjects` for the run and `friendsById` for the gathering by
 * kind, and changes both in AddFriend and DestroyFriend. Between StartRun and StopRun, events from
 * the runner and from the friends lead there: touching a cluster brings its friends in, hitting an
 * obstacle costs one. The runner is rescaled after each change. Once `inCollect` is set by the
 * gathering, both methods return early and the crowd stays as it is.
 */
#include "game/runner/friends/FriendsGroupManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/config/VibrateConfig.h"
#include "game/core/config/Vibration.h"
#include "game/player/IPlayerManager.h"
#include "game/presentation/AnimationTransform.h"
#include "game/presentation/drops/DropSplash.h"
#include "game/presentation/drops/WaterDrop.h"
#include "game/runner/friends/FriendsGroup.h"
#include "game/runner/friends/IFriendObject.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/movement/IRunManager.h"
#include "game/runner/obstacles/IObstacle.h"
#include "game/store/StoreConfig.h"

namespace Duvevidi::Runner::Friends {

namespace {
// At 0.025 per friend, ten friends make the runner a quarter larger.
constexpr float kRoadScalePerFriend = 0.025f;
constexpr float kRoadScaleTime = 0.5f;
}  // namespace

void FriendsGroupManager::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("playerManager", playerManager);
    r.Field("runManager", runManager);
    r.Field("storeConfig", storeConfig);
    r.Field("vibrateConfig", vibrateConfig);
    r.Field("rotateTime", rotateTime);
    r.Field("jumpTime", jumpTime);
    r.Field("jumpHeight", jumpHeight);
    r.Field("scaleTime", scaleTime);
    r.Field("maxScale", maxScale);
    r.Field("maxScaleOnRoad", maxScaleOnRoad);
    r.Field("waterdropsCount", waterdropsCount);
    r.Field("crowdLayer", crowdLayer);
    r.Field("waterDropPrefab", waterDropPrefab);
    r.Field("dropSplashPrefab", dropSplashPrefab);
    r.Field("friendsCollectParticle", friendsCollectParticle);
}

// The arena is stored before the events are hooked up, because AddFriend hands it to each friend
// that joins. Each Add here has its Remove in StopRun.
void FriendsGroupManager::StartRun(IArenaManager* arena) {
    arenaManager = arena;
    runManager->OnRunning.Add(this, &FriendsGroupManager::OnRunning);
    runManager->OnPauseRunning.Add(this, &FriendsGroupManager::OnPauseRunning);
    playerManager->OnHitObstacle.Add(this, &FriendsGroupManager::OnHitObstacle);
    playerManager->OnHitFriendsGroup.Add(this, &FriendsGroupManager::OnHitFriendsGroup);
}

// Friends stop and are unhooked but stay in both lists, since the gathering still needs them.
void FriendsGroupManager::StopRun() {
    runManager->OnRunning.Remove(this, &FriendsGroupManager::OnRunning);
    runManager->OnPauseRunning.Remove(this, &FriendsGroupManager::OnPauseRunning);
    playerManager->OnHitFriendsGroup.Remove(this, &FriendsGroupManager::OnHitFriendsGroup);
    playerManager->OnHitObstacle.Remove(this, &FriendsGroupManager::OnHitObstacle);
    for (const auto& friendObject : friendObjects) {
        friendObject->StopRunning(runManager.get());
        UnsubscribeFrom(*friendObject);
    }
}

void FriendsGroupManager::OnRunning(IRunManager* runner) {
    for (const auto& friendObject : friendObjects) friendObject->UpdateRunning(runner);
}

void FriendsGroupManager::OnPauseRunning(IRunManager* runner) {
    for (const auto& friendObject : friendObjects) friendObject->PauseRunning(runner);
}

// Compares the object itself, not its kind, so two friends with the same id are told apart.
bool FriendsGroupManager::InCrowd(const IFriendObject* friendObject) const {
    return std::any_of(friendObjects.begin(), friendObjects.end(),
                       [friendObject](const engine::Ref<IFriendObject>& f) { return f.get() == friendObject; });
}

// ---- joining ---------------------------------------------------------------------------

void FriendsGroupManager::JoinCluster(FriendsGroup& friendsGroup) {
    // The touched friend gets no special treatment; the whole cluster is walked, and those already
    // in the crowd are passed over. This lets several friends report the same cluster without
    // adding anyone twice.
    for (IFriendObject* friendObject : friendsGroup.GetFriendObjects())
        if (!InCrowd(friendObject)) AddFriend(friendObject);
}

void FriendsGroupManager::OnHitFriendsGroup(Player::IPlayerManager* /*player*/, FriendsGroup* friendsGroup,
                                            IFriendObject* /*friendObject*/, engine::Collider* /*collider*/) {
    JoinCluster(*friendsGroup);
}

void FriendsGroupManager::OnFriendHitFriendsGroup(IFriendObject* /*currentFriendObject*/, FriendsGroup* friendsGroup,
                                                  IFriendObject* /*friendObject*/, engine::Collider* /*collider*/) {
    JoinCluster(*friendsGroup);
}

void FriendsGroupManager::AddFriend(IFriendObject* fObject) {
    // Without the InGroup test a second hit would put the friend in both lists twice and subscribe
    // to its events again.
    if (inCollect || fObject->InGroup()) return;
    Vibration::Vibrate(vibrateConfig->lightClicks);
    // Set ahead of the calls below, because it is what the guard above tests.
    fObject->InGroup(true);
    // A layer of 0 means the friend keeps the one it has.
    if (crowdLayer != 0) fObject->gameObject()->layer(crowdLayer);
    friendObjects.emplace_back(fObject);
    fObject->StartRunning(runManager.get(), arenaManager.get());
    SubscribeTo(*fObject);
    ++addedFrientIndex;
    // The number is not lowered when a friend is lost, so later joiners get fresh suffixes: the
    // third friend to join gets "_3", even if the first is gone.
    fObject->gameObject()->name(fObject->gameObject()->name() + "_" + std::to_string(addedFrientIndex));
    friendsById[fObject->friendId].emplace_back(fObject);
    // Has to follow the insertion into `friendObjects`, whose size sets the scale.
    ScaleOnRoad();
    fObject->OnAddedToGroup();
    playerManager->CollectFriend(fObject);
}

void FriendsGroupManager::SubscribeTo(IFriendObject& friendObject) {
    friendObject.OnHitFriendsGroup.Add(this, &FriendsGroupManager::OnFriendHitFriendsGroup);
    friendObject.OnHitObstacle.Add(this, &FriendsGroupManager::OnFriendHitedObstacle);
    friendObject.OnCollectCoin.Add(this, &FriendsGroupManager::OnFriendCollectCoin);
}

// Must mirror SubscribeTo, or a friend that has left would go on calling this manager.
void FriendsGroupManager::UnsubscribeFrom(IFriendObject& friendObject) {
    friendObject.OnHitFriendsGroup.Remove(this, &FriendsGroupManager::OnFriendHitFriendsGroup);
    friendObject.OnHitObstacle.Remove(this, &FriendsGroupManager::OnFriendHitedObstacle);
    friendObject.OnCollectCoin.Remove(this, &FriendsGroupManager::OnFriendCollectCoin);
}

// The runner grows with its crowd, up to a cap.
void FriendsGroupManager::ScaleOnRoad() {
    const float k = static_cast<float>(friendObjects.size());
    // With 8 friends the scale is 0.025 * 8 + 1 = 1.2, and with none it returns to 1.
    const float s = engine::math::Clamp(kRoadScalePerFriend * k + 1, 1, maxScaleOnRoad);
    Plenko::AnimationTransform::Scale(playerManager->transform(), engine::Vec3(s), kRoadScaleTime);
}

void FriendsGroupManager::OnFriendCollectCoin(IFriendObject* friendObject, CoinManager* coinManager) {
    OnFriendCollectdCoin.Invoke(friendObject, coinManager);
}

// ---- losses ----------------------------------------------------------------------------

void FriendsGroupManager::SpawnDrops(const engine::Vec3& position,
                                     const std::function<void(Plenko::Effects::WaterDrop*)>& style) {
    // The lower bound is half the setting by integer division, so 7 gives a range from 3.
    const int count = engine::Random::Range(waterdropsCount / 2, waterdropsCount);
    Plenko::Effects::WaterDrop::CreateDrop(count, position, waterDropPrefab.get(), style);
}

void FriendsGroupManager::OnHitObstacle(Player::IPlayerManager* player, IObstacle* obstacle,
                                        engine::Collider* /*collider*/) {
    SpawnDrops(player->GetCenterPosition(),
               [this, player](Plenko::Effects::WaterDrop* drop) { player->OnCreateDrop(drop, dropSplashPrefab.get()); });
    // While there is a crowd, a random friend pays for the runner's hit, and the obstacle is left
    // standing. With nobody left, the run is lost and the obstacle is removed.
    if (!friendObjects.empty()) {
        // Relies on Range leaving out its upper bound, so that the largest pick is size - 1.
        const int pick = engine::Random::Range(0, static_cast<int>(friendObjects.size()));
        DestroyFriend(friendObjects[static_cast<std::size_t>(pick)].get());
        return;
    }
    player->DidnotRunToTheFinish();
    engine::Destroy(obstacle->gameObject());
}

void FriendsGroupManager::OnFriendHitedObstacle(IFriendObject* friendObject, IObstacle* obstacle,
                                                engine::Collider* collider) {
    // A friend that has already left the crowd may report another hit; it must not spill drops or
    // be counted as lost again.
    if (!InCrowd(friendObject)) return;
    // Done before DestroyFriend, as both the position and the style of the drops come from the
    // friend itself.
    SpawnDrops(friendObject->GetCenterPosition(), [this, friendObject](Plenko::Effects::WaterDrop* drop) {
        friendObject->OnCreateDrop(drop, dropSplashPrefab.get());
    });
    playerManager->FriendHitObstacle(friendObject, obstacle, collider);
    DestroyFriend(friendObject);
}

// The order matters: the player manager hears of the loss while the friend is still listed, the
// scale is computed after the list has shrunk, and the object is destroyed last because the steps
// before it still use it. During the gathering nothing happens at all, so an obstacle cannot take
// a friend out of a pile.
void FriendsGroupManager::DestroyFriend(IFriendObject* friendObject) {
    if (inCollect) return;
    playerManager->LostFriend(friendObject);
    UnsubscribeFrom(*friendObject);
    std::erase_if(friendObjects, [friendObject](const engine::Ref<IFriendObject>& f) { return f.get() == friendObject; });
    ScaleOnRoad();
    ForgetKind(*friendObject);
    friendObject->DestroyFriendObject(false);
}

void FriendsGroupManager::ForgetKind(IFriendObject& friendObject) {
    auto kind = friendsById.find(friendObject.friendId);
    if (kind == friendsById.end()) return;
    std::erase_if(kind->second, [&friendObject](const engine::Ref<IFriendObject>& f) { return f.get() == &friendObject; });
    // An empty kind is removed at once. The gathering calls front() and divides by the size for
    // each kind in the map, and neither works on an empty list.
    if (kind->second.empty()) friendsById.erase(kind);
}

ENGINE_REGISTER_TYPE(FriendsGroupManager, "FriendsGroupManager")

}  // namespace Duvevidi::Runner::Friends
