// The crowd's gathering at the end of the road: the friends of each kind face outward, pile up
// into one, the piles jump into the runner, and the runner turns into its fighter.
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/player/IPlayerManager.h"
#include "game/presentation/AnimationTransform.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/friends/FriendsGroupManager.h"
#include "game/runner/friends/IFriendObject.h"
#include "game/runner/movement/IRunManager.h"
#include "game/store/StoreConfig.h"

namespace Duvevidi::Runner::Friends {

using engine::Vec3;
using Plenko::AnimationTransform;

namespace {
constexpr float kParticleTime = 0.75f;
constexpr float kPileScalePerFriend = 0.1f;
constexpr float kConvertTime = 0.5f;
constexpr float kFighterScaleTime = 0.5f;
constexpr float kFighterWait = 1.0f;
constexpr float kMoveToEndShare = 0.25f;

Vec3 PositionOf(const engine::Ref<IFriendObject>& f) { return f->transform()->position(); }
}  // namespace

// Stops a gathering already under way so that two do not animate the same friends. `inCollect` is
// set before the routine starts: from then on AddFriend and DestroyFriend return early, and the
// lists stay steady across the waits.
void FriendsGroupManager::CollectFriends(Callback collected) {
    StopRoutine(collectFriends);
    inCollect = true;
    collectFriends = StartRoutine(AnimateAndCollectFriends(std::move(collected)));
}

// The list must not be empty, as the sum is divided by its size. ForgetKind keeps to this by
// removing a kind together with its last friend.
Vec3 FriendsGroupManager::GetCenter(const FriendList& friends) {
    Vec3 sum(0);
    for (const auto& f : friends) sum += PositionOf(f);
    return sum / static_cast<float>(friends.size());
}

// Five friends give 0.1 * 5 + 1 = 1.5, and an empty crowd gives 1. Large crowds stop at
// `maxScale`.
float FriendsGroupManager::FighterScale(int crowdCount) const {
    return engine::math::Clamp(kPileScalePerFriend * static_cast<float>(crowdCount) + 1, 1, maxScale);
}

// Runs the steps in sequence, and the wait after each is as long as the friends' tweens it
// started: half of `rotateTime`, half of `jumpTime`, then both in full. Changing a duration in a
// step means changing the wait after it, or the next step begins in mid-movement.
engine::Routine FriendsGroupManager::AnimateAndCollectFriends(Callback collected) {
    engine::Log::Debug("AnimateAndCollectFriends");
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForFixedUpdate();
    co_await engine::WaitForSeconds(0.1f);
    MoveRunnerToEnd();
    const int crowdCount = FaceOutward();
    co_await engine::WaitForSeconds(rotateTime * 0.5f);
    PileUp();
    co_await engine::WaitForSeconds(jumpTime * 0.5f);
    Merge();
    co_await engine::WaitForSeconds(rotateTime);
    JumpIn();
    co_await engine::WaitForSeconds(jumpTime);
    // Merge has already destroyed the others of each kind, so the front friend is the one left to
    // remove.
    for (auto& [kind, friends] : friendsById) friends.front()->DestroyFriendObject(true);
    playerManager->SetNextSkin(storeConfig.get());
    playerManager->Convert(kConvertTime);
    // A boss goes to unit scale at once and `collected` follows without a pause. A fighter grows
    // for 0.5 seconds within a wait of 1, which leaves it half a second at full size before the
    // callback.
    if (playerManager->IsBoss()) {
        playerManager->transform()->localScale(Vec3(1));
    } else {
        AnimationTransform::Scale(playerManager->transform(), Vec3(FighterScale(crowdCount)), kFighterScaleTime);
        co_await engine::WaitForSeconds(kFighterWait);
    }
    if (collected) collected();
}

void FriendsGroupManager::MoveRunnerToEnd() {
    engine::Transform* pivot = arenaManager->GetPlayerEndPivot();
    engine::Transform* runner = playerManager->transform();
    // These tweens have no wait of their own; they run alongside the crowd's first steps.
    AnimationTransform::Move(runner, pivot->position(), scaleTime * kMoveToEndShare);
    AnimationTransform::Rotate(runner, pivot->forward(), scaleTime * kMoveToEndShare);
}

// Returns the size of the whole crowd.
int FriendsGroupManager::FaceOutward() {
    int crowdCount = 0;
    for (auto& [kind, friends] : friendsById) {
        // Each kind turns away from its own centre, not from that of the whole crowd, because each
        // will form its own pile.
        const Vec3 centre = GetCenter(friends);
        for (const auto& f : friends) AnimationTransform::Rotate(f->transform(), PositionOf(f) - centre, rotateTime * 0.5f);
        crowdCount += static_cast<int>(friends.size());
    }
    return crowdCount;
}

void FriendsGroupManager::PileUp() {
    for (auto& [kind, friends] : friendsById) {
        const engine::Ref<IFriendObject>& first = friends.front();
        StartRoutine(CreateAndDestroyFriendParticle(first->transform()));
        // The pile's size counts its own kind only: with 5 of one kind and 3 of another, the piles
        // grow to 1.5 and 1.3, if `maxScale` allows.
        const float s = engine::math::Clamp(kPileScalePerFriend * static_cast<float>(friends.size()) + 1, 1, maxScale);
        AnimationTransform::Scale(first->transform(), Vec3(s), jumpTime * 0.5f);
        // Taken once before the jumps start, so that all friends of the kind land on the same
        // point.
        const Vec3 centre = GetCenter(friends);
        for (const auto& f : friends) {
            // An inactive friend is just logged; it gets its jump like the others.
            if (!f->gameObject()->activeSelf()) engine::Log::Debug(f->gameObject()->name());
            AnimationTransform::Jump(f->transform(), centre, jumpTime * 0.5f, jumpHeight);
        }
    }
}

void FriendsGroupManager::Merge() {
    for (auto& [kind, friends] : friendsById) {
        const engine::Ref<IFriendObject>& first = friends.front();
        // The centre is read from all the friends' transforms, so this has to happen before the
        // loop below destroys them.
        first->transform()->position(GetCenter(friends));
        // Starts at 1 because the front friend stays on as the pile. The destroyed friends'
        // entries are left in the list, which is why the later steps use front() alone.
        for (std::size_t i = 1; i < friends.size(); ++i) friends[i]->DestroyFriendObject(true);
        // The pile turns its back on the runner before it jumps in.
        AnimationTransform::Rotate(first->transform(), PositionOf(first) - runManager->transform()->position(),
                                   rotateTime);
    }
}

void FriendsGroupManager::JumpIn() {
    // The target is the runner's position when the jump begins; the pile does not follow later
    // movement.
    for (auto& [kind, friends] : friendsById)
        AnimationTransform::Jump(friends.front()->transform(), runManager->transform()->position(), jumpTime,
                                 jumpHeight);
}

engine::Routine FriendsGroupManager::CreateAndDestroyFriendParticle(engine::Transform* parent) {
    // The effect takes the friend's position and rotation but is not attached to it, and `parent`
    // is not used after the wait, so the friend may be gone by then.
    engine::ParticleSystem* particle =
        engine::Instantiate(friendsCollectParticle.get(), parent->position(), parent->rotation());
    particle->Play();
    co_await engine::WaitForSeconds(kParticleTime);
    engine::Destroy(particle->gameObject());
}

}  // namespace Duvevidi::Runner::Friends
