/*
 * Submits the shared quad to the mask pass with the sprite's picture and the alpha cutoff. Size
 * and pose come from SpriteModel, as for sprites, so a mask and a sprite with equal settings cover
 * the same area.
 */
#include "engine/render/SpriteMask.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_TYPE(engine::SpriteMask, "SpriteMask")

namespace engine {

void SpriteMask::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("sprite", sprite);
    r.Field("pixelsPerUnit", pixelsPerUnit);
    r.Field("alphaCutoff", alphaCutoff);
}

Bounds SpriteMask::bounds() const {
    return PrimitiveMesh(PrimitiveType::Quad)->bounds().Transformed(SpriteModel(*transform(), sprite.get(), pixelsPerUnit));
}

void SpriteMask::CollectDraws(DrawList& list) {
    DrawRequest request;
    request.mesh = PrimitiveMesh(PrimitiveType::Quad).get();
    // Without a sprite there is no texture, and SpriteModel falls back to a quad of 1×1.
    request.look.texture = sprite ? sprite->bitmap() : nullptr;
    request.look.alphaCutoff = alphaCutoff;
    request.pass = DrawPass::Mask;
    request.cullBackFaces = false;
    list.Add(request, SpriteModel(*transform(), sprite.get(), pixelsPerUnit));
}

}  // namespace engine
