#pragma once
// Hides what the fog already hides: objects further from the camera than the fog's end (plus a
// margin) have their renderers switched off, and on again when the camera comes close.
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/runner/fog/RendererGroup.h"

namespace Duvevidi::Runner {

class FogEffectManager : public engine::Component {
public:
    // By the instance id of the culled object.
    std::unordered_map<int, RendererGroup> renderersList;
    engine::Ref<engine::Camera> targetCamera;
    std::vector<engine::Ref<engine::Transform>> transforms;
    bool isSetuped = false;
    float delta = 0;  // distance beyond the fog's end that still shows

    void Setup(engine::Camera* camera, std::vector<engine::Ref<engine::Transform>> nodes, float delta);
    void LateUpdate() override;
};

}  // namespace Duvevidi::Runner
