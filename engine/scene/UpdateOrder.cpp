/*
 * Maintains the visiting lists by moving blocks of components in and out of them. Joining only
 * queues a reference, and Flush later splices the newcomers in; leaving takes effect at once and
 * must be reported while the subtree still hangs together. Both directions share block_: Mark or
 * Unmark walks what moves and fills it in visiting order, then Splice or Cut applies it to each
 * list. The inOrder_ and startQueued_ flags on objects and components record what the lists hold,
 * so they must change together with the lists.
 */
#include "engine/scene/UpdateOrder.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Indexed by ListId, so the order must match that enum. kStarts has no entry, which is why loops
// over phases stop before it.
constexpr std::uint8_t kPhaseOf[] = {kFixedUpdatePhase, kUpdatePhase, kLateUpdatePhase};

// The live objects of a subtree, depth-first; below a destroyed object nothing is visited.
template <class F> void WalkTree(GameObject& top, F&& f) {
    // The top object is visited without a check that it is alive; callers that care test it first.
    f(top);
    for (Transform* child : top.transform()->rawChildren())
        if (child->gameObject()->IsAlive()) WalkTree(*child->gameObject(), f);
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->parent(); t = t->parent()) ++depth;
    return depth;
}

}  // namespace

void UpdateOrder::Joined(GameObject& object) { joinedObjects_.emplace_back(&object); }

void UpdateOrder::Joined(Component& component) { joinedComponents_.emplace_back(&component); }

void UpdateOrder::Leaving(GameObject& object) {
    // An object not yet placed has nothing in the lists to cut.
    if (!object.inOrder_) return;
    for (auto& b : block_) b.clear();
    Unmark(object);
    Cut();
}

void UpdateOrder::Leaving(Component& component) {
    if (!component.inOrder_) return;
    for (auto& b : block_) b.clear();
    Unmark(component);
    Cut();
}

// An object is placed when its parent is, or when it is one of the roots (not a detached object).
bool UpdateOrder::Belongs(const GameObject& object) const {
    const Transform* parent = object.transform()->parent();
    if (parent) return parent->gameObject()->inOrder_;
    return std::find(roots_.begin(), roots_.end(), object.transform()) != roots_.end();
}

void UpdateOrder::Flush() {
    if (joinedObjects_.empty() && joinedComponents_.empty()) return;
    int splices = 0;
    // Objects go before components because placing an object marks its whole subtree, and anything
    // queued from inside it is then skipped as already in order. A child queued ahead of its
    // unplaced parent is passed over here and comes in with the parent.
    for (const Ref<GameObject>& ref : joinedObjects_) {
        GameObject* object = ref.get();
        if (!object || object->inOrder_ || !Belongs(*object)) continue;
        // The count passes the limit before anything is placed: the 33rd splice is not made, both
        // loops stop, and Rebuild covers everything.
        if (++splices > kMaxSplices) break;
        Place(*object);
    }
    for (const Ref<Component>& ref : joinedComponents_) {
        if (splices > kMaxSplices) break;
        Component* component = ref.get();
        if (!component || component->inOrder_ || !component->gameObject()->inOrder_) continue;
        if (++splices > kMaxSplices) break;
        Place(*component);
    }
    if (splices > kMaxSplices) Rebuild();
    joinedObjects_.clear();
    joinedComponents_.clear();
}

void UpdateOrder::DropStarted() {
    std::erase_if(lists_[kStarts].Edit(), [](Component* c) {
        if (!c->started_) return false;
        // Cleared along with the list entry, so a later Unmark does not try to cut a component
        // that is no longer there.
        c->startQueued_ = false;
        return true;
    });
}

// Whether `c` comes before `anchor` in visiting order. Both are on live objects in the tree.
bool UpdateOrder::Before(const Component& c, const Component& anchor) const {
    const GameObject* a = c.gameObject();
    const GameObject* b = anchor.gameObject();
    if (a == b) {
        for (const auto& owned : a->components_) {
            if (owned.get() == &c) return true;
            if (owned.get() == &anchor) return false;
        }
        return false;
    }
    const Transform* ta = a->transform();
    const Transform* tb = b->transform();
    const int da = Depth(ta), db = Depth(tb);
    // The deeper side climbs to the other's depth. With depths 3 and 1, `a` climbs two levels; if
    // it meets `b`'s transform, `b` is an ancestor and comes first.
    for (int d = da; d > db; --d) ta = ta->parent();
    for (int d = db; d > da; --d) tb = tb->parent();
    // One is the other's ancestor: an object's components come before its descendants'.
    if (ta == tb) return da < db;
    // Both climb until they are siblings. Two different roots share a null parent, so the loop
    // also ends there and roots_ gives their order.
    while (ta->parent() != tb->parent()) {
        ta = ta->parent();
        tb = tb->parent();
    }
    const std::vector<Transform*>& siblings = ta->parent() ? ta->parent()->rawChildren() : roots_;
    for (const Transform* s : siblings) {
        if (s == ta) return true;
        if (s == tb) return false;
    }
    return false;
}

void UpdateOrder::Place(GameObject& object) {
    for (auto& b : block_) b.clear();
    Mark(object);
    Splice(*object.transform());
}

void UpdateOrder::Place(Component& component) {
    for (auto& b : block_) b.clear();
    Mark(component);
    Splice(component);
}

// Inserts each list's block where `anchor`, the first component of what is placed, belongs: new
// objects and moved ones mostly go last among their siblings, often at the very end.
void UpdateOrder::Splice(const Component& anchor) {
    for (int id = 0; id < kListCount; ++id) {
        if (block_[id].empty()) continue;
        std::vector<Component*>& items = lists_[id].Edit();
        auto at = items.end();
        // When the last item already precedes the anchor, the block is appended after one
        // comparison. Otherwise a binary search finds the place, about ten comparisons for 1000
        // items; it relies on the list already being in visiting order.
        if (!items.empty() && !Before(*items.back(), anchor))
            at = std::partition_point(items.begin(), items.end(), [&](Component* c) { return Before(*c, anchor); });
        items.insert(at, block_[id].begin(), block_[id].end());
    }
}

// Removes each list's block: what leaves is one subtree or one component, so it lies together.
void UpdateOrder::Cut() {
    for (int id = 0; id < kListCount; ++id) {
        const std::vector<Component*>& block = block_[id];
        if (block.empty()) continue;
        std::vector<Component*>& items = lists_[id].Edit();
        // Finding the first component is enough, since Unmark collected the rest in the same order
        // as the list holds them.
        auto at = std::find(items.begin(), items.end(), block.front());
        assert(items.end() - at >= static_cast<std::ptrdiff_t>(block.size()) &&
               std::equal(block.begin(), block.end(), at));
        items.erase(at, at + static_cast<std::ptrdiff_t>(block.size()));
    }
}

void UpdateOrder::Rebuild() {
    for (auto& b : block_) b.clear();
    for (Transform* root : roots_)
        if (root->gameObject()->IsAlive()) Mark(*root->gameObject());
    // The old contents end up in block_ and are cleared before its next use, so both vectors keep
    // their storage.
    for (int id = 0; id < kListCount; ++id) lists_[id].Edit().swap(block_[id]);
}

void UpdateOrder::Mark(GameObject& object) {
    WalkTree(object, [this](GameObject& o) {
        o.inOrder_ = true;
        for (const auto& c : o.components_)
            if (c->IsAlive()) Mark(*c);
    });
}

void UpdateOrder::Mark(Component& c) {
    c.inOrder_ = true;
    // A component that has already started, such as one being moved, does not go back on the Start
    // list.
    c.startQueued_ = !c.started_;
    for (int id = 0; id < kStarts; ++id)
        if (c.updatePhases_ & kPhaseOf[id]) block_[id].push_back(&c);
    if (c.startQueued_) block_[kStarts].push_back(&c);
}

// Objects below a placed one that are not placed themselves (joined since the last Flush) hold
// nothing placed.
void UpdateOrder::Unmark(GameObject& object) {
    WalkTree(object, [this](GameObject& o) {
        if (!o.inOrder_) return;
        o.inOrder_ = false;
        // Tests inOrder_ rather than IsAlive: a component added since the last Flush is not in the
        // lists, while a placed one must come out even if it is being destroyed.
        for (const auto& c : o.components_)
            if (c->inOrder_) Unmark(*c);
    });
}

void UpdateOrder::Unmark(Component& c) {
    c.inOrder_ = false;
    for (int id = 0; id < kStarts; ++id)
        if (c.updatePhases_ & kPhaseOf[id]) block_[id].push_back(&c);
    // Goes by startQueued_, not started_, because a started component stays on the list until
    // DropStarted runs.
    if (c.startQueued_) block_[kStarts].push_back(&c);
    c.startQueued_ = false;
}

template <class F> void UpdateOrder::Walk(F&& f) const {
    for (Transform* root : roots_)
        if (root->gameObject()->IsAlive())
            WalkTree(*root->gameObject(), [&](GameObject& o) {
                for (const auto& c : o.components_)
                    if (c->IsAlive()) f(*c);
            });
}

std::vector<Component*> UpdateOrder::WalkAll() const {
    std::vector<Component*> all;
    Walk([&](Component& c) { all.push_back(&c); });
    return all;
}

// Flushes first so that queued arrivals are included, then returns copies that later changes do
// not touch.
UpdateOrder::Lists UpdateOrder::Kept() {
    Flush();
    Lists kept;
    for (int id = 0; id < kListCount; ++id) kept[id] = lists_[id].items();
    return kept;
}

// Works from the tree alone, without the flags or the kept lists. Its Start list leaves out
// started components at once, so it can differ from Kept until DropStarted has run.
UpdateOrder::Lists UpdateOrder::Walked() const {
    Lists walked;
    Walk([&](Component& c) {
        for (int id = 0; id < kStarts; ++id)
            if (c.updatePhases_ & kPhaseOf[id]) walked[id].push_back(&c);
        if (!c.started_) walked[kStarts].push_back(&c);
    });
    return walked;
}

}  // namespace engine
