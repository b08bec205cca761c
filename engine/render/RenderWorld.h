#pragma once
// What a scene has to draw: its enabled renderers, cameras and lights, in the order they were
// switched on. Kept by the scene whether or not anything draws (headless runs too).
#include <algorithm>
#include <vector>

#include "engine/scene/Subsystem.h"

namespace engine {

class Renderer;
class Camera;
class Light;

template <class T> class Registry {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) { items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end()); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

class RenderWorld : public Subsystem {
public:
    using Subsystem::Subsystem;

    Registry<Renderer> renderers;
    Registry<Camera> cameras;
    Registry<Light> lights;
};

}  // namespace engine
