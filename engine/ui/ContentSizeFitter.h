#pragma once
// Sizes the element to what its layout group or text wants, per axis (the content of a
// scrolling list grows with its cells).
#include "engine/reflect/FieldOps.h"
#include "engine/scene/Component.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };
ENGINE_ENUM_NAMES(FitMode, "Unconstrained", "PreferredSize")

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Reflect(Reflector& r) override;
    void Awake() override;
    // Sizes the element now.
    void FitNow();
};

}  // namespace engine
