#pragma once
// Puts a level's look on the screen: render fog on with its colour and distances, its sky, and
// the camera's background in the fog's colour (what shows where the sky cannot be drawn).
namespace engine {
class Camera;
}

namespace Duvevidi::Runner {

class LevelConfig;

// Without a config the fog goes off and the sky is cleared, so a level never keeps the look of
// the one before it.
void ApplyLevelLook(const LevelConfig* config, engine::Camera* camera);

}  // namespace Duvevidi::Runner
