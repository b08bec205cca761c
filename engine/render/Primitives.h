#pragma once
// The built-in shapes characters, roads and props are made of. Sizes: box 1×1×1; sphere of
// diameter 1; capsule and cylinder of diameter 1 and height 2 along y; plane 10×10 on x-z facing
// up; quad 1×1 on x-y facing −z (towards a camera that looks along +z).
#include <memory>
#include <span>

#include "engine/reflect/FieldOps.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };
ENGINE_ENUM_NAMES(PrimitiveType, "Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad")

// One shared mesh per shape, made on first use. Do not change it: copy it first.
std::shared_ptr<const Mesh> PrimitiveMesh(PrimitiveType type);
// The shape a mesh is, when it is one of the shared primitive meshes.
bool IsPrimitiveMesh(const Mesh& mesh, PrimitiveType* type = nullptr);

}  // namespace engine
