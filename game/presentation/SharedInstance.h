#pragma once
// A helper component that exists once and makes itself on first use: a scene object of the
// given name carrying the component. Made again when the previous one was destroyed.
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace Plenko {

template <class T> T* SharedInstance(engine::Ref<T>& instance, const char* objectName) {
    if (!instance) instance = engine::Scene::Current()->CreateGameObject(objectName)->template AddComponent<T>();
    return instance.get();
}

}  // namespace Plenko
