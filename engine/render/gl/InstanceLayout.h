#pragma once
// Per-instance data in the shared instance buffer: a model matrix (16 floats), a tint (4) and
// the texture rect the mesh's uvs map to (4).
#include <cstddef>

namespace engine::gl {

constexpr std::size_t kInstanceFloats = 24;

// Turns on attributes 3..8 as per-instance attributes of the bound vertex array.
void EnableInstanceAttributes();
// Points them at instance `first` of the instance buffer bound to GL_ARRAY_BUFFER.
void PointInstanceAttributes(std::size_t first);

}  // namespace engine::gl
