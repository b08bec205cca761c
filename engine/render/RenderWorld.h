#pragma once
// What a scene has to draw: its enabled renderers, cameras and lights, in the order they were
// switched on. Kept by the scene whether or not anything draws (headless runs too).
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/memory/Pooled.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class Renderer;
class Camera;
class Light;

// Kept in the order items were added. Adding and removing are O(1), so switching on or off a
// thousand renderers in one frame (a road of places) stays linear; removals leave holes that are
// closed the next time the list is read, or once they outnumber the items: a list nobody reads
// (a headless run draws nothing) would otherwise grow with every renderer ever switched on.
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
        if (++holes_ > index_.size()) Compact();
    }
    const std::vector<T*>& items() const {
        if (holes_ > 0) Compact();
        return items_;
    }
    // Entries held, holes included.
    std::size_t Slots() const { return items_.size(); }

private:
    void Compact() const {
        std::erase(items_, nullptr);
        for (std::size_t i = 0; i < items_.size(); ++i) index_[items_[i]] = i;
        holes_ = 0;
    }

    mutable std::vector<T*> items_;
    // Its nodes come from the block pool: a road of a thousand places adds a thousand at once.
    mutable std::unordered_map<T*, std::size_t, std::hash<T*>, std::equal_to<T*>,
                               memory::PoolAllocator<std::pair<T* const, std::size_t>>>
        index_;
    mutable std::size_t holes_ = 0;
};

class RenderWorld : public Subsystem {
public:
    using Subsystem::Subsystem;

    Registry<Renderer> renderers;
    Registry<Camera> cameras;
    Registry<Light> lights;
};

}  // namespace engine
