/*
 * Sets the application's target frame rate to 60 when the component starts.
 */
#include "game/presentation/scenery/FrameRate.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/platform/Application.h"

namespace Plenko::Effects {

void FrameRate::Start() { engine::Application::targetFrameRate(60); }

ENGINE_REGISTER_TYPE(FrameRate, "FrameRate")

}  // namespace Plenko::Effects
