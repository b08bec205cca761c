/*
 * Registers the surface asset and reflects its three numbers after the base asset's fields,
 * without clamping them.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::PhysicMaterial, "PhysicMaterial")

namespace engine {

void PhysicMaterial::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("dynamicFriction", dynamicFriction);
    r.Field("staticFriction", staticFriction);
    r.Field("bounciness", bounciness);
}

}  // namespace engine
