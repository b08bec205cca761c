/*
 * Deep-copies object trees in two passes. `CloneTree` makes the objects and components, copies
 * their fields and records each original with its copy in the remap table; `Clone` then goes
 * through the list of copies to remap references and call `OnValidate`. Activation stays suspended
 * during both passes, so a copy wakes only when the last resume reaches a finished tree. The
 * `Instantiate` functions check the original, choose the scene and place the copy.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
void CopyFieldsOf(const TypeInfo& type, const Object& from, Object& to) {
    // The cast gives `FieldAddress` a mutable object; `from` itself is passed only as the source
    // of `assign`.
    auto& src = const_cast<Object&>(from);
    for (const auto& f : type.Fields()) f.ops->assign(FieldAddress(to, f), FieldAddress(src, f));
}
void RemapFieldsOf(const TypeInfo& type, Object& object, const RemapTable& table) {
    for (const auto& f : type.Fields())
        if (f.ops->remap) f.ops->remap(FieldAddress(object, f), table);
}
}  // namespace

void ObjectCloner::CopyFields(const Object& from, Object& to) {
    if (const TypeInfo* type = TypeRegistry::Of(from)) CopyFieldsOf(*type, from, to);
}

void ObjectCloner::RemapFields(Object& object, const RemapTable& table) {
    if (const TypeInfo* type = TypeRegistry::Of(object)) RemapFieldsOf(*type, object, table);
}

GameObject* ObjectCloner::CloneTree(const GameObject& original, Scene& target, Transform* parent, RemapTable& table,
                                    std::vector<Copy>& copies) {
    GameObject* copy = target.CreateGameObject(original.name(), parent);
    copy->components_.reserve(original.components().size());
    copy->tag(original.tag());
    copy->layer(original.layer());
    // Written straight to the field, so nothing wakes here; the refresh at the last resume reads
    // it.
    copy->activeSelf_ = original.activeSelf();
    table.Set(&original, copy);
    for (const auto& c : original.components()) {
        if (!c->IsAlive()) continue;
        const Component& component = *c;
        const TypeInfo* type = TypeRegistry::Of(component);
        Component* made = nullptr;
        // The copy already has a transform from `CreateGameObject`, so a plain or unregistered one
        // reuses it. Only a derived transform is created and put in its place.
        if (c.get() == original.transform() && !type) {
            made = copy->transform();
        } else if (!type) {
            Log::Error("Instantiate: component ", typeid(component).name(), " of '", original.name(),
                       "' has no registered type and is not copied");
            continue;
        } else if (c.get() == original.transform() && typeid(component) == typeid(Transform)) {
            made = copy->transform();
        } else {
            auto created = type->Create();
            made = static_cast<Component*>(created.release());
            made->enabled_ = c->enabled();
            if (c.get() == original.transform()) {
                copy->AddComponent(std::unique_ptr<Component>(made));  // a derived transform takes over
            } else {
                made->gameObject_ = copy;
                copy->components_.emplace_back(made);
                // With activation suspended this only enters the component in the tree's
                // bookkeeping; its Awake waits until the fields are copied and remapped.
                target.OnComponentAdded(*made);
            }
        }
        if (type) CopyFieldsOf(*type, *c, *made);
        table.Set(c.get(), made);
        copies.push_back({made, type});
    }
    copy->transform()->children_.reserve(original.transform()->rawChildren().size());
    // Destroyed children stay linked until they are freed, so they have to be passed over here.
    for (Transform* child : original.transform()->rawChildren())
        if (child->gameObject()->IsAlive()) CloneTree(*child->gameObject(), target, copy->transform(), table, copies);
    return copy;
}

GameObject* ObjectCloner::Clone(const GameObject& original, Scene& target, Transform* parent, RemapTable* tableOut) {
    RemapTable local;
    RemapTable& table = tableOut ? *tableOut : local;
    // One list for every clone, kept for its room; a clone made from an OnValidate below adds
    // its copies after these and takes them off again.
    thread_local std::vector<Copy> copies;
    // If this clone holds entries 0 to 2, one made from its `OnValidate` starts at 3 and cuts the
    // list back to 3 when done.
    const std::size_t first = copies.size();
    target.SuspendActivation();
    GameObject* root = CloneTree(original, target, parent, table, copies);
    const std::size_t end = copies.size();
    for (std::size_t i = first; i < end; ++i) {
        // Taken by value, because a clone made in `OnValidate` can grow the list and move its
        // elements. Remapping waits for this second pass so that a reference to an object copied
        // later also finds its entry.
        auto [copy, type] = copies[i];
        if (type) RemapFieldsOf(*type, *copy, table);
        copy->OnValidate();
    }
    copies.resize(first);
    target.ResumeActivation(*root);
    return root;
}

namespace {
Scene* TargetScene(Transform* parent) {
    // The parent decides the scene, even when another one is current.
    if (parent) return parent->gameObject()->scene();
    return Scene::Current();
}

GameObject* InstantiateAt(const GameObject* original, Transform* parent, const Vec3* position, const Quat* rotation,
                          RemapTable* table) {
    if (!original || !original->IsAlive()) {
        Log::Error("Instantiate: the original is missing or destroyed");
        return nullptr;
    }
    Scene* scene = TargetScene(parent);
    if (!scene) {
        Log::Error("Instantiate: there is no live scene");
        return nullptr;
    }
    // `rotation` is read only when there is a position, so callers pass both or neither.
    if (!position) return ObjectCloner::Clone(*original, *scene, parent, table);
    // Place the copy before it wakes, so Awake sees its final pose.
    scene->SuspendActivation();
    // With no outer suspension the count goes from 1 to 2 and back to 1 inside `Clone`, so its own
    // resume wakes nothing; the one below brings it to 0.
    GameObject* copy = ObjectCloner::Clone(*original, *scene, parent, table);
    copy->transform()->SetPositionAndRotation(*position, *rotation);
    scene->ResumeActivation(*copy);
    return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return InstantiateAt(original, parent, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vec3& position, const Quat& rotation, Transform* parent) {
    return InstantiateAt(original, parent, &position, &rotation, nullptr);
}

Component* InstantiateComponent(const Component* original, Transform* parent, const Vec3* position,
                                const Quat* rotation) {
    if (!original || !original->IsAlive()) {
        Log::Error("Instantiate: the original component is missing or destroyed");
        return nullptr;
    }
    RemapTable table;
    GameObject* copy = InstantiateAt(original->gameObject(), parent, position, rotation, &table);
    if (!copy) return nullptr;
    // A component that was skipped for lack of a registered type has no entry in the table.
    return static_cast<Component*>(table.Find(original));
}

}  // namespace engine
