#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Plenko::Runner {

// The renderers below one culled object, switched together.
struct RendererGroup {
    bool isOn = true;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    // Shows or hides the group; nothing happens when it already is so.
    void Switch(bool visible);
};

}  // namespace Plenko::Runner
