#pragma once
// A flat picture in the world (a paint splash): a quad of the sprite's size, tinted, drawn
// see-through and two-sided. It can be cut to the shape of the sprite masks drawn this frame.
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::White();
    float pixelsPerUnit = 100.0f;
    MaskInteraction maskInteraction = MaskInteraction::None;
    int sortingOrder = 0;  // higher orders are drawn over lower ones

    void Reflect(Reflector& r) override;
    Bounds bounds() const override;
    void CollectDraws(DrawList& list) override;
};

// The model matrix of a sprite quad: the object's pose scaled to the picture's size in units.
Mat4 SpriteModel(const Transform& transform, const Sprite* sprite, float pixelsPerUnit);

}  // namespace engine
