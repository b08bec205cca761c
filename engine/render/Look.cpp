/*
 * Boils a material down to a plain comparable value; a null material returns early with the white,
 * untextured, lit defaults.
 */
#include "engine/render/Look.h"

#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

namespace engine {

Look Look::Of(const Material* material) {
    Look look;
    look.lit = true;
    if (!material) return look;
    look.color = material->color;
    look.texture = material->texture ? material->texture->bitmap() : nullptr;
    look.lit = material->lit;
    return look;
}

}  // namespace engine
