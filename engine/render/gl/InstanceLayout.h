#pragma once
// Per-instance data in the shared instance buffer: a model matrix (16 floats) and a tint (4).
#include <cstddef>

namespace engine::gl {

constexpr std::size_t kInstanceFloats = 20;

// Turns on attributes 3..7 as per-instance attributes of the bound vertex array.
void EnableInstanceAttributes();
// Points them at instance `first` of the instance buffer bound to GL_ARRAY_BUFFER.
void PointInstanceAttributes(std::size_t first);

}  // namespace engine::gl
