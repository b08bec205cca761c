/*
 * Owns the objects of a scene and drives their life: creation, activation, the frame phases and
 * destruction. Tree changes go to `order_`, whose lists the phases visit, and to
 * `RefreshActivation`, which recomputes the active flags and calls Awake, OnEnable and OnDisable.
 * `Step` runs input, starts, fixed steps, updates, rendering and destroys in that order, and later
 * phases rely on the earlier ones. Destroying marks objects dead at once but leaves them in memory
 * until `ProcessDestroys`, so a visit in progress can still test its pointers.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Returns a reference to the pointer, so callers assign through it as well as read it.
Scene*& CurrentScene() {
    static Scene* current = nullptr;
    return current;
}
// Live scenes from the oldest; the newest one left becomes current when the current one goes.
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}
}  // namespace

// Template scenes never enter the list, so loading prefabs leaves the current scene as it was.
Scene::Scene(Kind kind) : kind_(kind) {
    if (IsLive()) {
        LiveScenes().push_back(this);
        CurrentScene() = this;
    }
}

// Tears the world down through the normal destroy path, so OnDisable and OnDestroy still run while
// the subsystems and the other objects exist. The routine host is not among the roots and needs
// its own call.
Scene::~Scene() {
    for (Transform* root : std::vector<Transform*>(roots_)) Destroy(root->gameObject());
    if (routineHost_) Destroy(routineHost_);
    ProcessDestroys();
    objects_.clear();
    subsystems_.clear();
    auto& live = LiveScenes();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (CurrentScene() == this) CurrentScene() = live.empty() ? nullptr : live.back();
}

Scene* Scene::Current() { return CurrentScene(); }

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* go = owned.get();
    // `poolIndex_` is the object's slot in `objects_`; it lets an object be removed without a
    // search, so every move within the pool has to update it.
    go->poolIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    go->transform_->Attach(parent, -1);
    ++treeVersion_;
    if (IsLive()) order_.Joined(*go);
    // Attached first, because the active state depends on the parent. During a suspension this
    // does nothing and the object stays inactive until a later refresh.
    RefreshActivation(*go);
    return go;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    // A destroyed root stays in `roots_` until it is freed, hence the test.
    for (Transform* t : roots_)
        if (t->gameObject()->IsAlive()) out.push_back(t->gameObject());
    return out;
}

Component& Scene::RoutineHost() {
    if (!routineHost_) {
        routineHost_ = CreateGameObject("RoutineHost");
        // Off the root list, searches that start from the roots do not find the host. It still
        // counts as active, since its transform has no parent.
        routineHost_->transform_->Detach();
        routineHost_->AddComponent<Component>();
    }
    return *routineHost_->components_.back();
}

void Scene::LogFailure(Component& c, const char* what, const std::exception& e) {
    Log::Error(c.TypeName(), " on '", c.gameObject()->name(), "' failed in ", what, ": ", e.what());
}

// ---- activation -------------------------------------------------------------------------

void Scene::Activate(Component& c) {
    // Set even if the component is disabled or woke earlier; `RunStarts` does the exact test.
    startsPending_ = true;
    if (!c.awoken_) {
        // Set before the call, so an Awake that leads back here does not run twice.
        c.awoken_ = true;
        SafeCall(c, "Awake", [&] { c.Awake(); });
    }
    // Tested again after Awake, which may have disabled or destroyed the component or deactivated
    // its object. A disabled component gets its Awake but no OnEnable.
    if (c.enabled_ && !c.enableCalled_ && c.IsAlive() && c.gameObject_->activeInHierarchy_) {
        c.enableCalled_ = true;
        SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

// `enableCalled_` pairs the callbacks: OnDisable runs only after an OnEnable, and a second call
// does nothing more. That lets `FreeTree` call this on components that are already inactive.
void Scene::Deactivate(Component& c) {
    StopRoutines(c);
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

// Marks the whole subtree first, then calls the components, so an Awake that looks into the
// children finds them active.
void Scene::RefreshActivation(GameObject& root) {
    if (activationSuspended_ > 0) return;
    // The changed objects go on one list kept by the scene; a refresh from an Awake or OnEnable
    // below adds its own after them and takes them off again before this one goes on.
    std::vector<GameObject*>& changed = activationChanged_;
    const std::size_t first = changed.size();
    auto mark = [&](auto& self, GameObject& go) -> void {
        GameObject* parent = go.transform_->parentObject();
        // Active means live scene, not destroyed, own flag set and an active parent, so in a
        // template scene nothing wakes.
        bool should = IsLive() && go.IsAlive() && go.activeSelf_ &&
                      (parent ? parent->activeInHierarchy_ : go.transform_->parent_ == nullptr);
        // Children depend on this object only through its flag, so an unchanged flag ends the
        // descent.
        if (should == go.activeInHierarchy_) return;
        go.activeInHierarchy_ = should;
        changed.push_back(&go);
        for (Transform* child : go.transform_->children_) self(self, *child->gameObject());
    };
    mark(mark, root);
    const std::size_t end = changed.size();
    for (std::size_t k = first; k < end; ++k) {
        // Reached by index because a nested refresh can grow the list and move its storage.
        GameObject* go = changed[k];
        // The size is read again each turn, since a callback may add components. One that was
        // already activated when added passes through `Activate` again without a second callback.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (!c.IsAlive()) continue;
            // Reads the flag as it is now: if an earlier callback switched this object off again,
            // it is not woken here.
            if (go->activeInHierarchy_) Activate(c);
            else Deactivate(c);
        }
    }
    changed.resize(first);
}

// Only the call that brings the count to 0 refreshes, and only from the root it is given, so the
// outermost caller passes a root above everything it assembled.
void Scene::ResumeActivation(GameObject& root) {
    if (--activationSuspended_ == 0) RefreshActivation(root);
}

// Has to run before the links change, while the subtree still stands at its old place in the
// order.
void Scene::BeforeTreeMove(GameObject& object) {
    if (IsLive()) order_.Leaving(object);
}

void Scene::OnTreeMoved(GameObject& object) {
    ++treeVersion_;
    if (IsLive()) order_.Joined(object);
}

// The new parent may differ in active state, so the move is followed by a refresh that can wake
// the subtree or put it to sleep.
void Scene::OnParentChanged(GameObject& object) {
    OnTreeMoved(object);
    RefreshActivation(object);
}

// Replaced during a visit, the old transform may still be ahead in the list visited: it is marked
// destroyed, so the visit passes it over, and freed at the end of the frame.
void Scene::OnTransformReplaced(std::unique_ptr<Component> old, Transform& next) {
    ++treeVersion_;
    if (IsLive()) {
        order_.Leaving(*old);
        order_.Joined(next);
    }
    // Outside a visit `old` is simply freed when the call ends.
    if (iterating_ > 0) {
        old->MarkDead();
        replacedTransforms_.push_back(std::move(old));
    }
}

void Scene::OnComponentAdded(Component& c) {
    ++treeVersion_;
    if (IsLive()) order_.Joined(c);
    // Copies under construction are still inactive here and wake together with their tree.
    if (activationSuspended_ == 0 && c.gameObject_->activeInHierarchy_) Activate(c);
}

// Expects `enabled_` to hold its new value already. On an inactive object nothing is called, as
// `Activate` reads the flag later. Disabling a component leaves its routines running, while
// deactivating its object stops them.
void Scene::OnComponentEnabledChanged(Component& c) {
    if (!c.gameObject_->activeInHierarchy_ || !c.IsAlive()) return;
    if (c.enabled_) Activate(c);
    else if (c.enableCalled_) {
        c.enableCalled_ = false;
        SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Scene::StopRoutines(Component& c) {
    for (auto& r : c.routines_) routines_.Stop(*r);
    c.routines_.clear();
}

// ---- frame loop -------------------------------------------------------------------------

template <class F> void Scene::VisitStarted(const char* what, VisitList& list, F&& f) {
    // While this is above zero, `DestroyImmediate` is deferred and replaced transforms are kept,
    // so the pointers in the visited list stay valid.
    ++iterating_;
    // What changes during the visit shows from the next one on.
    for (Component* c : list.Begin()) {
        // Checked for each component just before its call, since one visited earlier may have
        // destroyed, disabled or deactivated it. A component made during Update waits for the next
        // frame's `RunStarts` before it gets any update.
        if (!c->started_ || !c->enabled_ || !c->IsAlive() || !c->gameObject_->activeInHierarchy_) continue;
        SafeCall(*c, what, [&] { f(*c); });
    }
    --iterating_;
}

// Only when something was awoken or enabled since the last pass can a component be due its Start.
void Scene::RunStarts() {
    order_.Flush();
    if (!startsPending_) return;
    // Cleared before the pass, so a component woken by a Start sets it again and is looked at in
    // the next frame.
    startsPending_ = false;
    ++iterating_;
    for (Component* c : order_.list(UpdateOrder::kStarts).Begin()) {
        if (c->started_ || !c->awoken_ || !c->enabled_ || !c->IsAlive() || !c->gameObject_->activeInHierarchy_)
            continue;
        // Set before the call: a Start that throws is logged, not repeated, and the component gets
        // its updates all the same.
        c->started_ = true;
        SafeCall(*c, "Start", [c] { c->Start(); });
    }
    --iterating_;
    order_.DropStarted();
}

// Spends the frame's time in whole fixed steps and carries the rest over. With a step of 0.02 and
// an empty accumulator, a frame of 0.05 runs two steps and leaves 0.01. The small tolerance
// accepts a sum that rounding left just under a full step. `fixedDeltaTime` must be above zero, or
// the loop would not end.
void Scene::RunFixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    while (time_.fixedAccumulator + 1e-7 >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // Code that reads `deltaTime` in a fixed step gets the step's length; the frame's value is
        // put back before waiting routines resume.
        time_.deltaTime = time_.fixedDeltaTime;
        order_.Flush();
        VisitStarted("FixedUpdate", order_.list(UpdateOrder::kFixedUpdates), [](Component& c) { c.FixedUpdate(); });
        for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].second->FixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
        routines_.ResumeFixedStepWaits();
    }
}

void Scene::Step(float realDeltaTime) {
    if (!IsLive()) return;
    Scene* previous = CurrentScene();
    // Static queries such as `Input::GetPointer` go through the current scene, so the scene being
    // stepped takes that place until the frame ends.
    CurrentScene() = this;

    // 1. time
    ++time_.frameCount;
    float real = std::max(0.0f, realDeltaTime);
    time_.unscaledDeltaTime = real;
    // With a maximum of 0.1 and a scale of 0.5, a hitch of 0.4 seconds moves game time by 0.05 but
    // unscaled time by the full 0.4. The cap also limits how many fixed steps one frame can run.
    time_.deltaTime = std::min(real, time_.maximumDeltaTime) * time_.timeScale;
    // Keeps the frame's own value while fixed steps overwrite `deltaTime`.
    time_.frameDeltaTime = time_.deltaTime;
    time_.timeExact += time_.deltaTime;
    time_.unscaledTimeExact += real;
    // 2. input
    input_.BeginFrame();
    // 3. start
    RunStarts();
    // 4. fixed steps
    RunFixedSteps();
    // 5. UI dispatch, Update, routines, animation
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].second->BeforeUpdate();
    order_.Flush();
    VisitStarted("Update", order_.list(UpdateOrder::kUpdates), [](Component& c) { c.Update(); });
    // Routines resume after every Update and before the subsystems advance, so LateUpdate sees the
    // results of both.
    routines_.ResumeFrameWaits();
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].second->Advance(time_.deltaTime);
    // 6. late update
    order_.Flush();
    VisitStarted("LateUpdate", order_.list(UpdateOrder::kLateUpdates), [](Component& c) { c.LateUpdate(); });
    // 7. render
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].second->Render();
    // 8. end of frame
    routines_.ResumeEndOfFrameWaits();
    // 9. deferred destroys
    ProcessDestroys();

    CurrentScene() = previous ? previous : this;
}

// Unlike the frame visits, this also reaches components that are disabled or not yet started. The
// targets are a separate list, so a callback can change the tree during the loop.
void Scene::SendApplicationPause(bool paused) {
    const std::vector<Component*> targets = order_.WalkAll();
    for (Component* c : targets) {
        if (!c->IsAlive() || !c->gameObject_->activeInHierarchy_) continue;
        SafeCall(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].second->OnApplicationPause(paused);
}

// ---- destroy ----------------------------------------------------------------------------

void Scene::MarkDeadTree(GameObject& go) {
    // Already dead means already queued or part of a queued tree, so there is nothing to mark.
    if (!go.IsAlive()) return;
    go.MarkDead();
    for (auto& c : go.components_) {
        if (!c->IsAlive()) continue;
        StopRoutines(*c);
        c->MarkDead();
    }
    for (Transform* child : go.transform_->children_) MarkDeadTree(*child->gameObject());
}

void Scene::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->scene_ != this) return go->scene_->Destroy(go);
        // Taken out of the order while the subtree is still alive and linked.
        if (IsLive()) order_.Leaving(*go);
        MarkDeadTree(*go);
        // Set only on the object passed in, not on its descendants: `ProcessDestroys` uses it to
        // tell the roots of destroyed trees from what merely goes with them.
        go->pendingDestroy_ = true;
        pendingObjects_.push_back(go);
        ++treeVersion_;
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) {
        Log::Warning("Destroy: '", object->name(), "' is an asset; assets are not destroyed");
        return;
    }
    if (c->gameObject_->scene_ != this) return c->gameObject_->scene_->Destroy(c);
    if (!c->CanDisable()) {
        Log::Error("Destroy: the transform of '", c->gameObject()->name(), "' cannot be destroyed on its own");
        return;
    }
    if (IsLive()) order_.Leaving(*c);
    StopRoutines(*c);
    c->MarkDead();
    pendingComponents_.push_back(c);
    ++treeVersion_;
}

// Outside a visit this frees everything pending, not just `object`.
void Scene::DestroyImmediate(Object* object) {
    if (iterating_ > 0) {
        Log::Warning("DestroyImmediate during a frame phase is deferred to the end of the frame");
        Destroy(object);
        return;
    }
    Destroy(object);
    ProcessDestroys();
}

// Works in rounds over the whole tree: first OnDisable, then OnDestroy, then freeing. Each
// callback can therefore still reach the other objects of the tree in memory.
void Scene::FreeTree(GameObject& root) {
    std::vector<GameObject*> tree;
    std::function<void(GameObject&)> collect = [&](GameObject& go) {
        tree.push_back(&go);
        for (Transform* child : go.transform_->children_) collect(*child->gameObject());
    };
    collect(root);
    for (GameObject* go : tree)
        for (auto& c : go->components_) Deactivate(*c);
    for (GameObject* go : tree)
        for (auto& c : go->components_)
            if (c->awoken_) SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
    // Unlinks the tree from its parent or the root list, which would otherwise keep a pointer to a
    // freed transform.
    root.transform_->Detach();
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* go = *it;
        // Read inside the loop, because an earlier swap may have moved this object. To remove slot
        // 1 of 5, the last object moves from slot 4 to slot 1 and the end is dropped; children go
        // before their parents.
        std::size_t index = go->poolIndex_;
        if (index + 1 != objects_.size()) {
            std::swap(objects_[index], objects_.back());
            objects_[index]->poolIndex_ = index;
        }
        objects_.pop_back();
    }
}

void Scene::ProcessDestroys() {
    // OnDisable and OnDestroy may destroy more, so the loop runs until both lists stay empty. Each
    // round swaps a list into a local one, which lets callbacks add to the member without
    // disturbing the iteration.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        std::vector<Component*> components;
        components.swap(pendingComponents_);
        for (Component* c : components) {
            GameObject* go = c->gameObject_;
            if (go->pendingDestroy_) continue;  // goes with its object
            Deactivate(*c);
            if (c->awoken_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
            auto& list = go->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
        }
        std::vector<GameObject*> objects;
        objects.swap(pendingObjects_);
        // One destroyed below another destroyed one (made or moved there after it) is freed with
        // that one's tree; all are sorted out before any is freed.
        std::erase_if(objects, [](GameObject* go) {
            // If A and an object anywhere below it are both pending, only A is kept; freeing both
            // would free the lower one twice.
            for (GameObject* p = go->transform_->parentObject(); p; p = p->transform_->parentObject())
                if (p->pendingDestroy_) return true;
            return false;
        });
        for (GameObject* go : objects) FreeTree(*go);
        ++treeVersion_;
    }
    replacedTransforms_.clear();
}

// ---- moving trees in ---------------------------------------------------------------------

void Scene::TakeOwnership(GameObject& root, Scene& from) {
    std::vector<GameObject*> tree;
    std::function<void(GameObject&)> collect = [&](GameObject& go) {
        tree.push_back(&go);
        for (Transform* child : go.transform_->children_) collect(*child->gameObject());
    };
    collect(root);
    for (GameObject* go : tree) {
        std::size_t index = go->poolIndex_;
        // Only the owning pointer moves; the object keeps its address, so references to it and to
        // its components stay valid.
        std::unique_ptr<GameObject> owned = std::move(from.objects_[index]);
        if (index + 1 != from.objects_.size()) {
            std::swap(from.objects_[index], from.objects_.back());
            from.objects_[index]->poolIndex_ = index;
        }
        from.objects_.pop_back();
        go->scene_ = this;
        go->poolIndex_ = objects_.size();
        objects_.push_back(std::move(owned));
    }
}

void Scene::Adopt(GameObject& root) {
    Scene& from = *root.scene_;
    if (&from == this) return;
    // The order matters: the tree leaves the old scene's order and root list while it still
    // belongs to that scene, and is attached and entered here once `scene_` points to this one.
    // `OnTreeMoved` is used instead of `OnParentChanged` so that nothing wakes yet.
    from.BeforeTreeMove(root);
    root.transform_->Detach();
    ++from.treeVersion_;
    TakeOwnership(root, from);
    root.transform_->Attach(nullptr, -1);
    OnTreeMoved(root);
}

// ---- subsystems -------------------------------------------------------------------------

Subsystem* Scene::AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> s) {
    Subsystem* raw = s.get();
    subsystems_.emplace_back(type, std::move(s));
    // Subsystems of equal `Order()` keep the sequence in which they were added. Sorting moves the
    // owning pointers, not the subsystems, so `raw` stays valid.
    std::stable_sort(subsystems_.begin(), subsystems_.end(),
                     [](const auto& a, const auto& b) { return a.second->Order() < b.second->Order(); });
    return raw;
}

// Matches the exact type: asking for a base class does not find a derived subsystem.
Subsystem* Scene::FindSubsystem(std::type_index type) const {
    for (const auto& [t, s] : subsystems_)
        if (t == type) return s.get();
    return nullptr;
}

// Goes to the scene that owns the object, whichever one is current.
void Destroy(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) return go->scene()->Destroy(go);
    if (auto* c = dynamic_cast<Component*>(object)) return c->gameObject()->scene()->Destroy(c);
    Log::Warning("Destroy: '", object->name(), "' is an asset; assets are not destroyed");
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) return go->scene()->DestroyImmediate(go);
    if (auto* c = dynamic_cast<Component*>(object)) return c->gameObject()->scene()->DestroyImmediate(c);
}

}  // namespace engine
