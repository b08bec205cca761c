#pragma once
// A shape that sprites with a mask interaction are cut by: where its sprite's alpha reaches
// the cutoff, inside-mask sprites show and outside-mask sprites do not. Invisible itself.
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteMask : public Renderer {
public:
    Ref<Sprite> sprite;
    float pixelsPerUnit = 100.0f;
    float alphaCutoff = 0.2f;

    void Reflect(Reflector& r) override;
    Bounds bounds() const override;
    void CollectDraws(DrawList& list) override;
};

}  // namespace engine
