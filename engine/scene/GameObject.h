#pragma once
// A named node of the scene: owns its components, the first of which is always its transform.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/ComponentOverrides.h"

namespace engine {

class Component;
class Transform;
class Scene;

constexpr int kLayerCount = 32;

class GameObject final : public Object {
public:
    // Objects are made by a scene (Scene::CreateGameObject) or by instantiation.
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void tag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag_ == value; }
    // 0 to kLayerCount - 1; the physics world decides by it which colliders meet.
    int layer() const { return layer_; }
    void layer(int value) { layer_ = value; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // Adds a component; it gets Awake (and OnEnable when active) before this returns.
    // Adding a transform type replaces the object's transform.
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T, class... A> T* AddComponent(A&&... args) {
        auto made = std::make_unique<T>(std::forward<A>(args)...);
        RecordOverrides<T>(*made);
        return static_cast<T*>(AddComponent(std::move(made)));
    }

    const memory::PoolVector<std::unique_ptr<Component>>& components() const { return components_; }

    // Live components only (destroyed ones are skipped). A type matches itself and derived types.
    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    // The object itself, then its ancestors, nearest first.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // The object itself, then its descendants depth-first, components in component order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    bool IsAsset() const;  // part of a template held by the resources, not of the live scene

private:
    friend class Scene;
    friend class Transform;
    friend class ObjectCloner;
    friend class UpdateOrder;

    // Active in hierarchy; for a template, active along its own chain of parents.
    bool ActiveForFinds() const;
    template <class T> static T* Match(const std::unique_ptr<Component>& c);
    template <class T> T* FindInChildren(bool includeInactive) const;
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    GameObject* Parent() const;
    // Every child transform, destroyed ones included, and a child's object (out of line, as the
    // transform is not complete where the finds are defined).
    const std::vector<Transform*>& ChildTransforms() const;
    static GameObject* ObjectOf(const Transform* child);
    void ReplaceTransform(std::unique_ptr<Component> transform);

    Scene* scene_;
    Transform* transform_ = nullptr;
    memory::PoolVector<std::unique_ptr<Component>> components_;  // beside the objects, in the block pool
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool inOrder_ = false;  // its components are in the scene's visiting lists
    std::size_t poolIndex_ = 0;  // place in the scene's object list
};

}  // namespace engine

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

template <class T> T* GameObject::Match(const std::unique_ptr<Component>& c) {
    if (!c->IsAlive()) return nullptr;
    if constexpr (std::is_same_v<T, Component>) return c.get();
    else return dynamic_cast<T*>(c.get());
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* t = Match<T>(c)) return t;
    return nullptr;
}

template <class T> void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (T* t = Match<T>(c)) out.push_back(t);
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->Parent()) {
        if (!go->IsAlive()) continue;
        if (!includeInactive && !go->ActiveForFinds()) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T> T* GameObject::FindInChildren(bool includeInactive) const {
    if (!IsAlive()) return nullptr;
    if (!includeInactive && !ActiveForFinds()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    // Only lookups run below, so the children cannot change under the walk.
    for (const Transform* child : ChildTransforms())
        if (T* t = ObjectOf(child)->FindInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FindInChildren<T>(includeInactive);
}

template <class T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!IsAlive()) return;
    if (!includeInactive && !ActiveForFinds()) return;
    GetComponents<T>(out);
    for (const Transform* child : ChildTransforms()) ObjectOf(child)->CollectInChildren<T>(out, includeInactive);
}

template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    CollectInChildren<T>(out, includeInactive);
}

}  // namespace engine
