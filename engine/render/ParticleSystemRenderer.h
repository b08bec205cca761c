#pragma once
// Draws the particles of the ParticleSystem on its object as quads facing the camera, with its
// first material (a soft white disc, unlit and see-through, when it has none). A burst is
// sorted as one, by the system's position.
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void CollectDraws(DrawList& list) override;
};

}  // namespace engine
