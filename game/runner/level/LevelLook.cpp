/*
 * Copies one level's fog and sky into the global render settings, or clears both when there is no
 * config.
 */
#include "game/runner/level/LevelLook.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/runner/level/LevelConfig.h"

namespace Duvevidi::Runner {

void ApplyLevelLook(const LevelConfig* config, engine::Camera* camera) {
    using engine::RenderSettings;
    if (!config) {
        RenderSettings::fog(false);
        RenderSettings::skybox(nullptr);
        return;
    }
    RenderSettings::fog(true);
    RenderSettings::fogColor(config->GetFogColor());
    RenderSettings::fogStartDistance(config->fogStartDistance);
    RenderSettings::fogEndDistance(config->fogEndDistance);
    RenderSettings::skybox(config->GetSkybox());
    // The render settings above need no camera, so without one only the background colour is left
    // out.
    if (camera) camera->backgroundColor = config->GetFogColor();
}

}  // namespace Duvevidi::Runner
