/*
 * Feeds per-instance data to the shader as six vec4 attributes that advance once per instance.
 */
#include "engine/render/gl/InstanceLayout.h"

#include "engine/render/gl/Gl.h"

namespace engine::gl {

void EnableInstanceAttributes() {
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    PointInstanceAttributes(0);
}

void PointInstanceAttributes(std::size_t first) {
    const GLsizei stride = kInstanceFloats * sizeof(float);
    const std::size_t base = first * kInstanceFloats * sizeof(float);
    // With a stride of 96 bytes, instance 2 starts at byte 192, so its attribute 7 is read from
    // 192 + 64 = 256.
    for (GLuint a = 3; a <= 8; ++a)
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + (a - 3) * 4 * sizeof(float)));
}

}  // namespace engine::gl
