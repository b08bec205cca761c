#pragma once
// A behaviour attached to a game object. The scene calls the lifecycle methods in a fixed order
// (Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy).
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/ComponentOverrides.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled and on an object that is active in hierarchy.
    bool isActiveAndEnabled() const;

    // Same name as the owning object; renaming a component renames its object.
    const std::string& name() const override;
    void name(std::string value) override;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    bool CompareTag(const std::string& tag) const;

    // Runs the routine at once up to its first wait. Returns an empty handle when it finished
    // there, or when the object is not active (the routine then does not run at all).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Lifecycle, called by the scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Physics contacts, delivered by the physics world to the components whose type overrides
    // them (ContactCall bits; all for a type not known where the component was made).
    std::uint8_t contactCalls() const { return contactCalls_; }
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Whether the component can be switched off (a transform cannot).
    virtual bool CanDisable() const { return true; }

private:
    friend class GameObject;
    friend class Scene;
    friend class ObjectCloner;
    friend class UpdateOrder;
    friend void SetOverrides(Component& component, std::uint8_t phases, std::uint8_t contactCalls);

    GameObject* gameObject_ = nullptr;
    std::uint8_t updatePhases_ = kAllUpdatePhases;   // all, unless the type is known
    std::uint8_t contactCalls_ = kAllContactCalls;  // the same
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;   // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool inOrder_ = false;       // in the scene's visiting lists
    bool startQueued_ = false;   // in the scene's list of components not yet started
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    gameObject_->GetComponentsInChildren<T>(out, includeInactive);
}
}  // namespace engine
