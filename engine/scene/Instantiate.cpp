#include "engine/scene/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

void ObjectCloner::CopyFields(const Object& from, Object& to) {
    const TypeInfo* type = TypeRegistry::Of(from);
    if (!type) return;
    auto& src = const_cast<Object&>(from);
    for (const auto& f : type->Fields()) f.ops->assign(FieldAddress(to, f), FieldAddress(src, f));
}

void ObjectCloner::RemapFields(Object& object, const RemapTable& table) {
    const TypeInfo* type = TypeRegistry::Of(object);
    if (!type) return;
    for (const auto& f : type->Fields())
        if (f.ops->remap) f.ops->remap(FieldAddress(object, f), table);
}

GameObject* ObjectCloner::CloneTree(const GameObject& original, Scene& target, Transform* parent, RemapTable& table,
                                    std::vector<Object*>& copies) {
    GameObject* copy = target.CreateGameObject(original.name(), parent);
    copy->tag(original.tag());
    copy->layer(original.layer());
    copy->activeSelf_ = original.activeSelf();
    table[&original] = copy;
    for (const auto& c : original.components()) {
        if (!c->IsAlive()) continue;
        const TypeInfo* type = TypeRegistry::Of(*c);
        Component* made = nullptr;
        if (c.get() == original.transform() && !type) {
            made = copy->transform();
        } else if (!type) {
            Log::Error("Instantiate: component ", typeid(*c).name(), " of '", original.name(),
                       "' has no registered type and is not copied");
            continue;
        } else if (c.get() == original.transform() && typeid(*c) == typeid(Transform)) {
            made = copy->transform();
        } else {
            auto created = type->Create();
            made = static_cast<Component*>(created.release());
            made->enabled_ = c->enabled();
            copy->AddComponent(std::unique_ptr<Component>(made));
        }
        CopyFields(*c, *made);
        table[c.get()] = made;
        copies.push_back(made);
    }
    for (Transform* child : original.transform()->rawChildren())
        if (child->gameObject()->IsAlive()) CloneTree(*child->gameObject(), target, copy->transform(), table, copies);
    return copy;
}

GameObject* ObjectCloner::Clone(const GameObject& original, Scene& target, Transform* parent, RemapTable* tableOut) {
    RemapTable local;
    RemapTable& table = tableOut ? *tableOut : local;
    std::vector<Object*> copies;
    target.SuspendActivation();
    GameObject* root = CloneTree(original, target, parent, table, copies);
    for (Object* o : copies) {
        RemapFields(*o, table);
        o->OnValidate();
    }
    target.ResumeActivation(*root);
    return root;
}

namespace {
Scene* TargetScene(Transform* parent) {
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
    if (!position) return ObjectCloner::Clone(*original, *scene, parent, table);
    // Place the copy before it wakes, so Awake sees its final pose.
    scene->SuspendActivation();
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
    auto it = table.find(original);
    return it == table.end() ? nullptr : static_cast<Component*>(it->second);
}

}  // namespace engine
