#pragma once
// The components of a live scene in the order the frame visits them: the tree depth-first from the
// roots, an object's components in their order before its children's, destroyed objects and
// components left out. Kept per phase (the components with code for it) and for Start (the ones not
// yet started), and kept in step with the tree change by change rather than rebuilt from it: a
// subtree or component that leaves is cut out of the lists at once, one that joins is spliced in at
// its place at the next Flush. A walk of the whole tree touches every object and component, which
// the frame's visits do not, and was most of the frames in which the tree changed.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/VisitList.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class UpdateOrder {
public:
    enum ListId { kFixedUpdates, kUpdates, kLateUpdates, kStarts, kListCount };
    using Lists = std::array<std::vector<Component*>, kListCount>;

    explicit UpdateOrder(const std::vector<Transform*>& roots) : roots_(roots) {}

    VisitList& list(ListId id) { return lists_[id]; }

    // An object (with its subtree) or a component joined the tree or moved in it.
    void Joined(GameObject& object);
    void Joined(Component& component);
    // Before an object's subtree leaves the tree or moves in it, and before a component goes.
    void Leaving(GameObject& object);
    void Leaving(Component& component);
    // Places what joined since the last Flush.
    void Flush();
    // Takes the components that have started off the Start list.
    void DropStarted();

    // Every component in visiting order, by a walk of the whole tree.
    std::vector<Component*> WalkAll() const;
    // The lists as kept (after a Flush), and as a walk of the whole tree makes them.
    Lists Kept();
    Lists Walked() const;

private:
    // Past this many splices in one Flush, walking the whole tree once is cheaper.
    static constexpr int kMaxSplices = 32;

    template <class F> void Walk(F&& f) const;
    bool Belongs(const GameObject& object) const;
    bool Before(const Component& c, const Component& anchor) const;
    void Place(GameObject& object);
    void Place(Component& component);
    void Splice(const Component& anchor);
    void Cut();
    void Rebuild();
    void Mark(GameObject& object);
    void Mark(Component& component);
    void Unmark(GameObject& object);
    void Unmark(Component& component);

    const std::vector<Transform*>& roots_;
    std::array<VisitList, kListCount> lists_;
    std::vector<Ref<GameObject>> joinedObjects_;
    std::vector<Ref<Component>> joinedComponents_;
    Lists block_;  // what one splice or cut moves, in visiting order
};

}  // namespace engine
