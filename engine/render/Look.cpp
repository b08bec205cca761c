#include "engine/render/Look.h"

#include "engine/render/Material.h"

namespace engine {

Look Look::Of(const Material* material) {
    Look look;
    look.lit = true;
    if (!material) return look;
    look.color = material->color;
    look.texture = material->texture.get();
    look.lit = material->lit;
    return look;
}

}  // namespace engine
