#pragma once
// Which layers' colliders meet: every pair of the 32 layers does until told otherwise.
#include <array>
#include <cstdint>

#include "engine/scene/GameObject.h"

namespace engine::physics_detail {

inline bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
// A layer outside the range counts as layer 0.
inline std::uint32_t LayerBit(int layer) { return IsLayer(layer) ? 1u << layer : 1u; }

class LayerMatrix {
public:
    LayerMatrix() { meets_.fill(~0u); }

    // True when it changed the matrix.
    bool Ignore(int a, int b, bool ignore);
    bool Collide(int a, int b) const { return (meets_[Index(a)] & LayerBit(b)) != 0; }
    // Whether any layer of one set (of layer bits) meets any of the other.
    bool AnyMeet(std::uint32_t a, std::uint32_t b) const;
    // The layers that some layer of the set meets.
    std::uint32_t Reach(std::uint32_t layers) const;

private:
    static int Index(int layer) { return IsLayer(layer) ? layer : 0; }
    std::array<std::uint32_t, kLayerCount> meets_;
};

}  // namespace engine::physics_detail
