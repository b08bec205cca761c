#pragma once
// Where content sits inside a rect: text alignment and the placement of laid-out children.
#include "engine/core/Math.h"
#include "engine/reflect/FieldOps.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
ENGINE_ENUM_NAMES(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                  "LowerLeft", "LowerCenter", "LowerRight")

// 0 = left / bottom, 0.5 = centre, 1 = right / top.
inline Vec2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return Vec2(static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f);
}

}  // namespace engine
