#pragma once
// The scene's physics layers by name, and the pairs of layers whose colliders never meet.
// Applied to the scene's physics world when its object wakes, so it belongs in the scene file,
// ahead of anything that builds colliders.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct PhysicsLayer {
    std::string name;
    int layer = 0;  // 0-31, the number objects carry
    void Reflect(Reflector& r);
};

struct IgnoredLayerPair {
    std::string a;  // layer names
    std::string b;
    void Reflect(Reflector& r);
};

class PhysicsSettings final : public Component {
public:
    std::vector<PhysicsLayer> layers;
    std::vector<IgnoredLayerPair> ignoreCollisions;

    void Reflect(Reflector& r) override;
    void Awake() override;
    // The number of the layer of that name, or -1.
    int LayerNamed(std::string_view name) const;

private:
    bool LayersValid() const;
    int PairLayer(std::size_t pair, const char* side, const std::string& name) const;
};

}  // namespace engine
