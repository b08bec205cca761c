#pragma once
// How a surface looks: a colour, an optional texture, lit by the scene's light or not, opaque
// or see-through (blended, drawn after the opaque ones, back to front).
#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Renderer;

class Material : public Asset {
public:
    Color color = Color::White();
    Ref<Sprite> texture;
    bool lit = true;
    bool transparent = false;

    void Reflect(Reflector& r) override;

    // Copies the look of `other` (not its name or owner).
    void CopyFrom(const Material& other);

    // The renderer that made this material as its own copy, or null for a shared material.
    Renderer* owner() const { return owner_; }

private:
    friend class Renderer;
    Renderer* owner_ = nullptr;
};

}  // namespace engine
