/*
 * Turns a sprite reference and the fill settings into quads for the element's rect. Populate sets
 * the mesh's texture, optionally shrinks the rect to the sprite's aspect, then picks one of the
 * three geometry builders.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER_TYPE(engine::Image, "Image")

namespace engine {

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("sprite", sprite);
    r.Field("imageType", imageType);
    r.Field("fillMethod", fillMethod);
    r.Field("fillOrigin", fillOrigin);
    r.Field("fillAmount", fillAmount);
    r.Field("fillClockwise", fillClockwise);
    r.Field("preserveAspect", preserveAspect);
}

void Image::Populate(UIMesh& mesh) {
    const Sprite* s = sprite.get();
    const Vec2 pixels = s ? s->pixelSize() : Vec2(0);
    mesh.texture = s ? s->bitmap() : nullptr;
    Rect rect = rectTransform()->rect();
    // Slicing absorbs the stretch itself, so it keeps the full rect. Without a sprite, pixels is
    // zero and FitAspect returns the rect unchanged.
    if (preserveAspect && imageType != ImageType::Sliced) rect = FitAspect(rect, pixels);
    // AddSliced divides by the pixel size, hence the checks above zero; a sliced image that fails
    // any test here is drawn as one stretched quad.
    const bool sliced = imageType == ImageType::Sliced && s && s->border != Vec4(0) && pixels.x > 0 && pixels.y > 0;
    if (sliced) AddSliced(mesh, rect, pixels, s->border);
    else if (imageType == ImageType::Filled) AddFilled(mesh, rect, kFullUV, fillMethod, fillOrigin, fillAmount, fillClockwise);
    else mesh.AddQuad(rect, kFullUV);
}

void Image::SetNativeSize() {
    if (const Sprite* s = sprite.get()) {
        RectTransform* rt = rectTransform();
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s->pixelSize().x);
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s->pixelSize().y);
    }
}

}  // namespace engine
