/*
 * Reflects the filter's mesh under the name "mesh", which is not the member's own name,
 * sharedMesh.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::MeshFilter, "MeshFilter")

namespace engine {

void MeshFilter::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("mesh", sharedMesh);
}

}  // namespace engine
