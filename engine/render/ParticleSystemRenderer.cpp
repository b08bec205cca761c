/*
 * Draws the sibling system's live particles as see-through quads sharing one request, with a
 * matrix and colour for each. Particle positions are already in world space, so the object's own
 * matrix is not applied.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"

ENGINE_REGISTER_TYPE(engine::ParticleSystemRenderer, "ParticleSystemRenderer")

namespace engine {

Bounds ParticleSystemRenderer::bounds() const {
    // The object's position is part of the box even when no particle is near it.
    Bounds b{transform()->position(), Vec3(0)};
    if (const auto* system = GetComponent<ParticleSystem>())
        for (const Particle& p : system->particles()) b.Encapsulate({p.position, Vec3(system->startSize * 0.5f)});
    return b;
}

void ParticleSystemRenderer::CollectDraws(DrawList& list) {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return;
    const Vec3 origin = transform()->position();
    DrawRequest request;
    request.mesh = PrimitiveMesh(PrimitiveType::Quad).get();
    if (const Material* m = sharedMaterial()) {
        request.look = Look::Of(m);
    } else {
        // The default look is unlit, so without a material the soft disc shows the particle's
        // colour unshaded.
        request.look.texture = &BuiltinTextures::SoftDisc();
    }
    request.pass = DrawPass::Transparent;
    request.cullBackFaces = false;
    // Each quad gets the system's position as its sort point, not its own.
    request.sortPoint = &origin;
    const Mat4 facing = glm::mat4_cast(list.view().rotation);
    const float size = system->startSize;
    for (const Particle& p : system->particles()) {
        // Applied right to left: the quad is scaled, turned to the view's rotation, then moved to
        // the particle.
        const Mat4 model = glm::scale(glm::translate(Mat4(1.0f), p.position) * facing, Vec3(size));
        list.Add(request, model, system->ColorOf(p));
    }
}

}  // namespace engine
