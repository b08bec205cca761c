#pragma once
// Deep copies of object trees. References that point inside the copied tree are pointed at the
// copies; references to anything outside it are kept.
#include "engine/core/Math.h"
#include "engine/reflect/FieldOps.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Scene;
class TypeInfo;

class ObjectCloner {
public:
    // Copies `original` under `parent` (or at the root) of `target` with the original's local
    // pose; fills `table` with original → copy when given. Awake/OnEnable run before it returns.
    static GameObject* Clone(const GameObject& original, Scene& target, Transform* parent, RemapTable* table = nullptr);
    // Copies the editor fields of one object onto another of the same type.
    static void CopyFields(const Object& from, Object& to);
    static void RemapFields(Object& object, const RemapTable& table);

private:
    // A copy with its registered type (null for a transform without one), looked up once.
    using Copy = std::pair<Object*, const TypeInfo*>;
    static GameObject* CloneTree(const GameObject& original, Scene& target, Transform* parent, RemapTable& table,
                                 std::vector<Copy>& copies);
};

// With no parent: at the root with the original's local pose. With a parent: under it with the
// original's local pose.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// At a world position and rotation, keeping the original's local scale.
GameObject* Instantiate(const GameObject* original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

// Instantiating a component copies its whole object and returns the copy's counterpart.
Component* InstantiateComponent(const Component* original, Transform* parent, const Vec3* position, const Quat* rotation);
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(original, parent, nullptr, nullptr));
}
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, const Vec3& position, const Quat& rotation, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(original, parent, &position, &rotation));
}
template <class T> T* Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
    return Instantiate(original.get(), parent);
}
template <class T>
T* Instantiate(const Ref<T>& original, const Vec3& position, const Quat& rotation, Transform* parent = nullptr) {
    return Instantiate(original.get(), position, rotation, parent);
}

}  // namespace engine
