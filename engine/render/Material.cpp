/*
 * Lists the fields of a material's look twice, once for reflection and once for copying. A new
 * look field belongs in both, or copies will lack it.
 */
#include "engine/render/Material.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::Material, "Material")

namespace engine {

void Material::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("color", color);
    r.Field("texture", texture);
    r.Field("lit", lit);
    r.Field("transparent", transparent);
}

void Material::CopyFrom(const Material& other) {
    color = other.color;
    texture = other.texture;
    lit = other.lit;
    transparent = other.transparent;
}

}  // namespace engine
