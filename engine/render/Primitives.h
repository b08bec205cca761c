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
// The round shapes (sphere, capsule, cylinder) with half the segments and rings, same size, uvs
// and normals, for shapes small on screen; null for the others. Shared like PrimitiveMesh.
std::shared_ptr<const Mesh> CoarsePrimitiveMesh(PrimitiveType type);
// The coarse variant of a shared primitive mesh, or null.
const Mesh* CoarseVariant(const Mesh& mesh);
// How far inside the true outline of radius 1 the coarse shapes' outline may fall.
float CoarseOutlineShortfall();
// The shape a mesh is, when it is one of the shared primitive meshes (the fine ones).
bool IsPrimitiveMesh(const Mesh& mesh, PrimitiveType* type = nullptr);

}  // namespace engine
