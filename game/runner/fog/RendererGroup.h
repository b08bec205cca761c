#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Duvevidi::Runner {

// The renderers below one culled object, switched together.
struct RendererGroup {
    bool isOn = true;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    // Shows or hides the group; nothing happens when it already is so.
    void Switch(bool visible);
};

}  // namespace Duvevidi::Runner
