#pragma once
// The live world: its objects, its frame loop, its time, input and routines. A scene that is not
// live holds templates (prefabs) for the resources and never runs a frame.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Subsystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/UpdateOrder.h"

namespace engine {

class Scene {
public:
    enum class Kind { Live, Templates };
    explicit Scene(Kind kind = Kind::Live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The live scene game code works in; the most recently made live scene.
    static Scene* Current();
    bool IsLive() const { return kind_ == Kind::Live; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    std::vector<GameObject*> GetRootGameObjects() const;
    std::vector<Transform*>& RootTransforms() { return roots_; }

    // One frame of `realDeltaTime` seconds, in the engine's fixed order.
    void Step(float realDeltaTime);

    // Counts at once; callbacks, detaching and freeing happen at the end of the frame.
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
// Objects live as long as the one scene does; marking one to survive scene changes changes nothing.
inline void DontDestroyOnLoad(Object*) {}
    void SendApplicationPause(bool paused);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    InputState& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }
    // A component of the scene itself, for routines that must outlive whoever starts them.
    Component& RoutineHost();

    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    template <class T> T& GetSubsystem();
    template <class T> T* FindSubsystem() const;

    // Moves a whole tree of another scene (templates just loaded) into this one, at the end of
    // the roots. The caller activates it with RefreshActivation once every tree is in.
    void Adopt(GameObject& root);
    // Suspends Awake/OnEnable while a tree is assembled (instantiation); the last resume runs them.
    void SuspendActivation() { ++activationSuspended_; }
    void ResumeActivation(GameObject& root);

    // Bookkeeping used by objects and transforms: before an object's subtree moves (to another
    // parent, or among its siblings) and after, and when an object's transform was replaced.
    void BeforeTreeMove(GameObject& object);
    void OnTreeMoved(GameObject& object);
    void OnParentChanged(GameObject& object);
    void OnTransformReplaced(std::unique_ptr<Component> old, Transform& next);
    // Changes whenever an object or a component comes, goes or moves in the tree.
    std::uint64_t treeVersion() const { return treeVersion_; }
    // The lists the frame visits.
    UpdateOrder& updateOrder() { return order_; }
    void RefreshActivation(GameObject& object);
    void OnComponentAdded(Component& component);
    void OnComponentEnabledChanged(Component& component);
    bool Iterating() const { return iterating_ > 0; }
    // Calls `f`, logging instead of propagating what it throws.
    template <class F> static void SafeCall(Component& c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogFailure(c, what, e);
        }
    }

private:
    static void LogFailure(Component& c, const char* what, const std::exception& e);
    template <class F> void VisitStarted(const char* what, VisitList& list, F&& f);
    void RunStarts();
    void RunFixedSteps();
    void ProcessDestroys();
    void FreeTree(GameObject& root);
    void MarkDeadTree(GameObject& root);
    void StopRoutines(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    Subsystem* AddSubsystem(std::type_index type, std::unique_ptr<Subsystem> s);
    Subsystem* FindSubsystem(std::type_index type) const;
    void TakeOwnership(GameObject& root, Scene& from);

    Kind kind_;
    TimeState time_;
    InputState input_;
    RoutineScheduler routines_{*this};
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    UpdateOrder order_{roots_};  // kept for live scenes only
    std::uint64_t treeVersion_ = 0;
    bool startsPending_ = false;  // a component may have become ready for Start
    int iterating_ = 0;
    int activationSuspended_ = 0;
    std::vector<GameObject*> activationChanged_;  // RefreshActivation's list, kept for its room
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<std::unique_ptr<Component>> replacedTransforms_;  // freed at the end of the frame
    std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> subsystems_;
    GameObject* routineHost_ = nullptr;
};

// Destroys through the object's own scene.
void Destroy(Object* object);
template <class T> void Destroy(const Ref<T>& ref) { Destroy(static_cast<Object*>(ref.get())); }
void DestroyImmediate(Object* object);

template <class T> T* Scene::FindObjectOfType(bool includeInactive) const {
    for (Transform* root : roots_)
        if (T* t = root->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Transform* root : roots_) root->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
    return out;
}

template <class T> T& Scene::GetSubsystem() {
    if (Subsystem* s = FindSubsystem(std::type_index(typeid(T)))) return static_cast<T&>(*s);
    return static_cast<T&>(*AddSubsystem(std::type_index(typeid(T)), std::make_unique<T>(*this)));
}

template <class T> T* Scene::FindSubsystem() const {
    return static_cast<T*>(FindSubsystem(std::type_index(typeid(T))));
}

}  // namespace engine
