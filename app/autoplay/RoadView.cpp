/*
 * Turns the live scene into a RoadView, a plain snapshot the planner can read without touching
 * game objects. The runner and the road are measured on each call that finds a run; the crowd, the
 * idle friends and the coins need a walk through the arena's components, so they are filled in
 * only when the caller asks for everything. Bodies are taken from capsule colliders, and component
 * types are looked up through a cache to keep that walk cheap.
 */
#include "app/autoplay/RoadView.h"

#include <map>
#include <typeinfo>
#include <unordered_map>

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

using Duvevidi::Runner::CoinManager;
using Duvevidi::Runner::Friends::IFriendObject;

// Whether a component is a T, found once for each class of component: a dynamic_cast compares
// class names up the class tree, too dear to run on every component of the road at each look.
template <class T> T* As(engine::Component& c) {
    // Each T has its own map, kept for the life of the program and keyed by the component's
    // dynamic class, so a class costs one dynamic_cast per T.
    static std::unordered_map<const std::type_info*, bool> known;
    const auto [at, added] = known.try_emplace(&typeid(c));
    if (added) at->second = dynamic_cast<T*>(&c) != nullptr;
    // Objects of one dynamic class all give the same answer, which is what lets the cached flag
    // stand in for the check before the static_cast.
    return at->second ? static_cast<T*>(&c) : nullptr;
}

// The object's first live T, as GameObject::GetComponent finds it.
template <class T> T* First(const engine::GameObject& object) {
    for (const auto& c : object.components())
        if (c->IsAlive())
            if (T* t = As<T>(*c)) return t;
    return nullptr;
}

// The standing capsule of an object, scaled as the object is.
Body BodyOf(const engine::Component& part) {
    Body body;
    body.foot = part.transform()->position();
    // Without a capsule the body keeps its default radius and height.
    if (auto* capsule = First<engine::CapsuleCollider>(*part.gameObject())) {
        const engine::Vec3 scale = part.transform()->lossyScale();
        body.radius = capsule->radius() * std::max(scale.x, scale.z);
        // Height is counted from the object's origin to the capsule's top: centre 1, height 2 and
        // scale 1.5 give 3.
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

void LookAtIdleFriends(const std::vector<IFriendObject*>& friends, RoadView& view) {
    std::map<int, int> sizes;
    for (IFriendObject* f : friends) {
        if (f->InGroup()) continue;
        auto* group = f->GetComponentInParent<Duvevidi::Runner::Friends::FriendsGroup>();
        // A friend with no group above it uses its own id and so forms a cluster of one.
        IdleFriend idle{BodyOf(*f), group ? group->GetInstanceID() : f->GetInstanceID(), 1};
        ++sizes[idle.cluster];
        view.idleFriends.push_back(idle);
    }
    // Sizes are final only after the last friend is counted, hence the second pass. Friends
    // already in the group were skipped: of three in a cluster with one taken, the other two each
    // get size 2.
    for (IdleFriend& idle : view.idleFriends) idle.clusterSize = sizes[idle.cluster];
}

void LookAtCoins(const std::vector<CoinManager*>& coins, RoadView& view) {
    for (CoinManager* coin : coins) {
        view.coins.push_back(coin->transform()->position());
        // One radius serves for all coins: the last coin with a sphere sets it.
        if (auto* sphere = First<engine::SphereCollider>(*coin->gameObject())) view.coinRadius = sphere->radius();
    }
}

// The friends and the coins on the road, each in the order a search of the arena finds them.
void LookAtArena(const engine::Component& arena, RoadView& view) {
    std::vector<engine::Component*> parts;
    arena.GetComponentsInChildren(parts);
    std::vector<IFriendObject*> friends;
    std::vector<CoinManager*> coins;
    for (engine::Component* part : parts) {
        if (auto* f = As<IFriendObject>(*part)) friends.push_back(f);
        if (auto* coin = As<CoinManager>(*part)) coins.push_back(coin);
    }
    LookAtIdleFriends(friends, view);
    LookAtCoins(coins, view);
}

}  // namespace

RoadView LookAtRoad(const Duvevidi::Runner::IRunnerManager& runner, bool all) {
    RoadView view;
    const Duvevidi::Player::IPlayerManager* player = runner.playerManager.get();
    const Duvevidi::Runner::IArenaManager* arena = runner.arenaManager.get();
    // onRoad is still false here, which makes the pilot lift the finger.
    if (!player || !arena || !player->runManager) return view;
    view.runner = BodyOf(*player);
    view.roadCentreX = arena->transform()->position().x;
    const float roadWidth = arena->GetRoadSize().x;
    // The runner's radius comes off so that its side, not its centre, stops at the edge: a road 10
    // wide and a radius of 0.5 leave 4.5.
    view.roadHalf = roadWidth / 2 - player->runManager->GetRadius();
    view.speed = player->runManager->GetRunningParams().speed;
    view.endZ = arena->GetPlayerEndPivot()->position().z;
    view.onRoad = view.runner.foot.z < view.endZ - 0.01f;
    // The pilot steers on this much between decisions; the lists stay empty and friendHalf stays
    // 0.
    if (!all) return view;
    LookAtCrowd(*player, view);
    LookAtArena(*arena, view);
    // The first body found stands for all friends, with the runner's own radius as the last
    // resort.
    const float friendRadius = !view.crowd.empty()         ? view.crowd.front().radius
                               : !view.idleFriends.empty() ? view.idleFriends.front().body.radius
                                                           : view.runner.radius;
    view.friendHalf = roadWidth / 2 - friendRadius;
    return view;
}

}  // namespace app::autoplay
