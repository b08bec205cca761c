#pragma once
// A soft dark disc lying flat under a character, at the height of its object's origin (the
// feet) plus a small lift against the ground.
#include "engine/render/Renderer.h"

namespace engine {

class BlobShadow : public Renderer {
public:
    float radius = 0.5f;
    float opacity = 0.45f;
    float lift = 0.02f;

    void Reflect(Reflector& r) override;
    Bounds bounds() const override;
    void CollectDraws(DrawList& list) override;

private:
    Mat4 Model() const;
};

}  // namespace engine
