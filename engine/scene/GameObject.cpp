/*
 * Builds a scene node with its transform already in component slot 0, and reports later changes to
 * the scene. An added component first gets its back pointer; it is then appended and announced to
 * the scene or, when it is a transform, swapped into slot 0 by ReplaceTransform. Activation
 * changes store the object's own flag before the scene's refresh is called.
 */
#include "engine/scene/GameObject.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene) {
    Object::name(std::move(name));
    auto t = std::make_unique<Transform>();
    // This transform does not pass through the AddComponent template, so its overrides are
    // recorded here; otherwise it would keep the defaults, which claim every phase and contact.
    RecordOverrides<Transform>(*t);
    t->gameObject_ = this;
    transform_ = t.get();
    // Room for the transform and the few components most objects have, in one allocation.
    components_.reserve(4);
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::IsAsset() const { return !scene_->IsLive(); }

bool GameObject::ActiveForFinds() const {
    if (!IsAsset()) return activeInHierarchy_;
    for (const GameObject* go = this; go; go = go->transform_->parentObject())
        if (!go->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == activeSelf_) return;
    activeSelf_ = value;
    scene_->RefreshActivation(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (!IsAlive()) {
        Log::Warning("AddComponent: '", name(), "' is destroyed");
        return nullptr;
    }
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (dynamic_cast<Transform*>(raw)) {
        ReplaceTransform(std::move(component));
        return raw;
    }
    components_.push_back(std::move(component));
    scene_->OnComponentAdded(*raw);
    return raw;
}

// A specialised transform (a UI rect) takes over the place, pose and children of the plain one.
void GameObject::ReplaceTransform(std::unique_ptr<Component> component) {
    auto* next = static_cast<Transform*>(component.get());
    Transform* old = transform_;
    next->localPosition_ = old->localPosition_;
    next->localRotation_ = old->localRotation_;
    next->localScale_ = old->localScale_;
    next->parent_ = old->parent_;
    next->children_ = old->children_;
    for (Transform* c : next->children_) c->parent_ = next;
    // A root has no parent, so its siblings are the scene's root list. Overwriting the entry in
    // place keeps the order: {a, old, b} becomes {a, next, b}.
    auto& siblings = old->parent_ ? old->parent_->children_ : scene_->RootTransforms();
    for (auto& s : siblings)
        if (s == old) s = next;
    transform_ = next;
    // The exchange keeps the old transform alive in `replaced` until its ownership passes to the
    // scene below.
    std::unique_ptr<Component> replaced = std::exchange(components_[0], std::move(component));
    next->MarkDirty();
    scene_->OnTransformReplaced(std::move(replaced), *next);
}

GameObject* GameObject::Parent() const { return transform_->parentObject(); }

const std::vector<Transform*>& GameObject::ChildTransforms() const { return transform_->children_; }

GameObject* GameObject::ObjectOf(const Transform* child) { return child->gameObject(); }

}  // namespace engine
