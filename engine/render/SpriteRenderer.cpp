/*
 * Turns a sprite into one transparent draw of the shared quad. SpriteModel gives the matrix for
 * both the bounds and the draw, so the two agree. Colour and texture come from the component's own
 * fields, not from the material list.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Primitives.h"

ENGINE_REGISTER_TYPE(engine::SpriteRenderer, "SpriteRenderer")

namespace engine {

Mat4 SpriteModel(const Transform& transform, const Sprite* sprite, float pixelsPerUnit) {
    Vec2 size{1, 1};
    // A picture of 200×50 pixels at 100 pixels per unit becomes 2×0.5 units. The lower limit keeps
    // a zero or negative pixelsPerUnit from dividing by zero or flipping the quad.
    if (sprite && sprite->bitmap()) size = sprite->pixelSize() / std::max(pixelsPerUnit, 1e-3f);
    return glm::scale(transform.localToWorldMatrix(), Vec3(size, 1.0f));
}

void SpriteRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("sprite", sprite);
    r.Field("color", color);
    r.Field("pixelsPerUnit", pixelsPerUnit);
    r.Field("maskInteraction", maskInteraction);
    r.Field("sortingOrder", sortingOrder);
}

Bounds SpriteRenderer::bounds() const {
    return PrimitiveMesh(PrimitiveType::Quad)->bounds().Transformed(SpriteModel(*transform(), sprite.get(), pixelsPerUnit));
}

void SpriteRenderer::CollectDraws(DrawList& list) {
    DrawRequest request;
    request.mesh = PrimitiveMesh(PrimitiveType::Quad).get();
    request.look.texture = sprite ? sprite->bitmap() : nullptr;
    request.look.color = color;
    request.pass = DrawPass::Transparent;
    request.mask = maskInteraction;
    request.cullBackFaces = false;
    request.sortingOrder = sortingOrder;
    list.Add(request, SpriteModel(*transform(), sprite.get(), pixelsPerUnit));
}

}  // namespace engine
