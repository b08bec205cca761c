#pragma once
// A sprite (or plain colour) over the element's rect: simple (stretched), sliced (the sprite's
// border kept at pixel size, the middle stretched) or filled (only part shown, for progress bars
// and timers).
#include "engine/core/Ref.h"
#include "engine/reflect/FieldOps.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
ENGINE_ENUM_NAMES(ImageType, "Simple", "Sliced", "Filled")

// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left (clockwise from there unless fillClockwise is off).
enum class FillMethod { Horizontal, Vertical, Radial360 };
ENGINE_ENUM_NAMES(FillMethod, "Horizontal", "Vertical", "Radial360")

class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    ImageType imageType = ImageType::Simple;  // not "type": templates use that for the component's own
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;  // 0..1
    bool fillClockwise = true;
    bool preserveAspect = false;

    void Reflect(Reflector& r) override;
    void Populate(UIMesh& mesh) override;

    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();
};

}  // namespace engine
