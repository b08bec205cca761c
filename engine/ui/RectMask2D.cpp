/*
 * Gives the masked object a RectTransform when it wakes, if it lacks one.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(engine::RectMask2D, "RectMask2D")

namespace engine {

void RectMask2D::Awake() { EnsureRectTransform(*gameObject()); }

}  // namespace engine
