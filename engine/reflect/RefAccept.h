#pragma once
// Which objects a reference field takes: its own type, or the matching part of what the designer
// pointed at (a game object stands for its component of the field's type, and the other way).
#include <type_traits>

#include "engine/reflect/FieldOps.h"
#include "engine/scene/GameObject.h"

namespace engine {

template <class T> Object* RefAccept<T>::Accept(Object* target) {
    if (!target) return nullptr;
    if (auto* t = dynamic_cast<T*>(target)) return static_cast<Object*>(t);
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* go = dynamic_cast<GameObject*>(target)) return go->GetComponent<T>();
        if (auto* c = dynamic_cast<Component*>(target)) return c->gameObject()->GetComponent<T>();
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(target)) return c->gameObject();
    }
    return nullptr;
}

}  // namespace engine
