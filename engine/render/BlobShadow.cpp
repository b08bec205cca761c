/*
 * Turns a radius, an opacity and a lift into one quad request for the shadow pass. The model
 * matrix is worked out anew from the transform on each call, and the bounds and the draw both use
 * it, so they agree on where the disc lies.
 */
#include "engine/render/BlobShadow.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/DrawList.h"
#include "engine/render/Primitives.h"

ENGINE_REGISTER_TYPE(engine::BlobShadow, "BlobShadow")

namespace engine {

void BlobShadow::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("radius", radius);
    r.Field("opacity", opacity);
    r.Field("lift", lift);
}

// The quad faces −z; a quarter turn about x lays it face up.
Mat4 BlobShadow::Model() const {
    const Vec3 feet = transform()->position() + Vec3(0, lift, 0);
    // Only the x scale counts, so the disc stays round under uneven scaling, and abs keeps the
    // size positive for a mirrored object. Radius 0.5 at scale -2 gives 2.
    const float size = 2.0f * radius * std::abs(transform()->lossyScale().x);
    const Mat4 flat = glm::mat4_cast(math::Euler(Vec3(90, 0, 0)));
    return glm::scale(glm::translate(Mat4(1.0f), feet) * flat, Vec3(size));
}

Bounds BlobShadow::bounds() const { return PrimitiveMesh(PrimitiveType::Quad)->bounds().Transformed(Model()); }

void BlobShadow::CollectDraws(DrawList& list) {
    DrawRequest request;
    request.mesh = PrimitiveMesh(PrimitiveType::Quad).get();
    request.look.texture = &BuiltinTextures::SoftDisc();
    request.look.color = {0, 0, 0, math::Clamp01(opacity)};
    request.pass = DrawPass::Shadow;
    request.cullBackFaces = false;
    list.Add(request, Model());
}

}  // namespace engine
