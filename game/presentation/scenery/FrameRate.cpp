#include "game/presentation/scenery/FrameRate.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/FrameRate.h"

namespace Plenko::Effects {

void FrameRate::Start() { engine::FrameRate::target(60); }

ENGINE_REGISTER_TYPE(FrameRate, "FrameRate")

}  // namespace Plenko::Effects
