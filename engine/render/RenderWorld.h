#pragma once
// What a scene has to draw: its enabled renderers, cameras and lights, in the order they were
// switched on. Kept by the scene whether or not anything draws (headless runs too).
#include <unordered_map>
#include <vector>

#include "engine/scene/Subsystem.h"

namespace engine {

class Renderer;
class Camera;
class Light;

// Kept in the order items were added. Adding and removing are O(1), so switching on or off a
// thousand renderers in one frame (a road of places) stays linear; removals leave holes that are
// closed the next time the list is read.
template <class T> class Registry {
public:
    void Add(T* item) {
        if (index_.contains(item)) return;
        index_.emplace(item, items_.size());
        items_.push_back(item);
    }
    void Remove(T* item) {
        auto it = index_.find(item);
        if (it == index_.end()) return;
        items_[it->second] = nullptr;
        index_.erase(it);
        holes_ = true;
    }
    const std::vector<T*>& items() const {
        if (holes_) Compact();
        return items_;
    }

private:
    void Compact() const {
        std::erase(items_, nullptr);
        for (std::size_t i = 0; i < items_.size(); ++i) index_[items_[i]] = i;
        holes_ = false;
    }

    mutable std::vector<T*> items_;
    mutable std::unordered_map<T*, std::size_t> index_;
    mutable bool holes_ = false;
};

class RenderWorld : public Subsystem {
public:
    using Subsystem::Subsystem;

    Registry<Renderer> renderers;
    Registry<Camera> cameras;
    Registry<Light> lights;
};

}  // namespace engine
