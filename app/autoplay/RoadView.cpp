/*
 * Takes a fresh reading of the run on every call and keeps nothing in between. LookAtRoad first
 * measures the runner and the road from the managers, then passes the same view to three helpers
 * that append the crowd, the idle friends and the coins. The friends' side limit is worked out
 * last, because its radius comes from the lists those helpers fill.
 */
#include "app/autoplay/RoadView.h"

#include <map>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/contracts/IRunnerManager.h"
#include "game/player/IPlayerManager.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/coins/CoinManager.h"
#include "game/runner/friends/FriendsGroup.h"
#include "game/runner/friends/FriendsGroupManager.h"
#include "game/runner/friends/IFriendObject.h"
#include "game/runner/movement/IRunManager.h"

namespace app::autoplay {
namespace {

using Duvevidi::Runner::Friends::IFriendObject;

// The standing capsule of an object, scaled as the object is.
Body BodyOf(const engine::Component& part) {
    // Without a capsule the body keeps its default radius and height; only the foot is set.
    Body body;
    body.foot = part.transform()->position();
    if (auto* capsule = part.gameObject()->GetComponent<engine::CapsuleCollider>()) {
        const engine::Vec3 scale = part.transform()->lossyScale();
        // The larger of the two scales keeps an unevenly stretched body from being taken as too
        // thin.
        body.radius = capsule->radius() * std::max(scale.x, scale.z);
        // Height runs from the object's position to the capsule's top: centre 1 and height 2 at
        // scale 1.5 give (1 + 1) * 1.5 = 3.
        body.height = (capsule->center().y + capsule->height() / 2) * scale.y;
    }
    return body;
}

void LookAtCrowd(const Duvevidi::Player::IPlayerManager& player, RoadView& view) {
    auto* crowd = player.gameObject()->GetComponent<Duvevidi::Runner::Friends::FriendsGroupManager>();
    if (!crowd) return;
    for (const auto& member : crowd->friendObjects)
        if (member && member->gameObject()->activeInHierarchy()) view.crowd.push_back(BodyOf(*member));
}

void LookAtIdleFriends(const engine::Component& arena, RoadView& view) {
    std::vector<IFriendObject*> friends;
    arena.GetComponentsInChildren(friends);
    // A cluster's size is known only after every friend has been counted, hence the second loop
    // below. Three idle friends under one group each end with size 3; one without a group is its
    // own cluster of 1.
    std::map<int, int> sizes;
    for (IFriendObject* f : friends) {
        if (f->InGroup()) continue;
        auto* group = f->GetComponentInParent<Duvevidi::Runner::Friends::FriendsGroup>();
        IdleFriend idle{BodyOf(*f), group ? group->GetInstanceID() : f->GetInstanceID(), 1};
        ++sizes[idle.cluster];
        view.idleFriends.push_back(idle);
    }
    for (IdleFriend& idle : view.idleFriends) idle.clusterSize = sizes[idle.cluster];
}

void LookAtCoins(const engine::Component& arena, RoadView& view) {
    std::vector<Duvevidi::Runner::CoinManager*> coins;
    arena.GetComponentsInChildren(coins);
    for (auto* coin : coins) {
        view.coins.push_back(coin->transform()->position());
        // One radius serves all coins: the last sphere found sets it, and with none the default
        // stays.
        if (auto* sphere = coin->gameObject()->GetComponent<engine::SphereCollider>()) view.coinRadius = sphere->radius();
    }
}

}  // namespace

RoadView LookAtRoad(const Duvevidi::Runner::IRunnerManager& runner) {
    RoadView view;
    const Duvevidi::Player::IPlayerManager* player = runner.playerManager.get();
    const Duvevidi::Runner::IArenaManager* arena = runner.arenaManager.get();
    // Returning the default view leaves onRoad false, and the lines below may use all three
    // pointers unchecked.
    if (!player || !arena || !player->runManager) return view;
    view.runner = BodyOf(*player);
    view.roadCentreX = arena->transform()->position().x;
    const float roadWidth = arena->GetRoadSize().x;
    // The body's edge, not its centre, stops at the roadside: a road 6 wide and a radius of 0.5
    // leave 2.5 each way.
    view.roadHalf = roadWidth / 2 - player->runManager->GetRadius();
    view.speed = player->runManager->GetRunningParams().speed;
    view.endZ = arena->GetPlayerEndPivot()->position().z;
    // The last centimetre counts as the end, so a runner halting a hair short of it is not held to
    // be still running.
    view.onRoad = view.runner.foot.z < view.endZ - 0.01f;
    LookAtCrowd(*player, view);
    LookAtIdleFriends(*arena, view);
    LookAtCoins(*arena, view);
    const float friendRadius = !view.crowd.empty()         ? view.crowd.front().radius
                               : !view.idleFriends.empty() ? view.idleFriends.front().body.radius
                                                           : view.runner.radius;
    view.friendHalf = roadWidth / 2 - friendRadius;
    return view;
}

}  // namespace app::autoplay
