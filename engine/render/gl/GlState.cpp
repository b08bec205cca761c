/*
 * Remembers the last value handed to the GL for a handful of settings and drops a request that
 * matches it. A setter compares first, records the new value, then calls the GL. The record is one
 * object for the whole program, so it describes a single context. A setting not yet known equals
 * no request, so the first one after ForgetState goes through.
 */
#include "engine/render/gl/GlState.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine::gl {
namespace {

enum class Switch : std::uint8_t { Unknown, Off, On };

constexpr std::array<GLenum, 6> kTracked{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL,
                                         GL_SCISSOR_TEST, GL_STENCIL_TEST};

struct Box {
    GLint x, y;
    GLsizei width, height;
    bool operator==(const Box&) const = default;
};

struct State {
    // Starts as Unknown, the enumerator with value 0, which matches neither wanted state.
    std::array<Switch, kTracked.size()> switches{};
    std::optional<Box> viewport, scissor;
    std::optional<GLuint> vertexArray, texture;
};
State state;

}  // namespace

// A capability outside kTracked leaves the loop unmatched and is sent to the GL each time.
void SetEnabled(GLenum capability, bool on) {
    const Switch wanted = on ? Switch::On : Switch::Off;
    for (std::size_t i = 0; i < kTracked.size(); ++i) {
        if (kTracked[i] != capability) continue;
        if (state.switches[i] == wanted) return;
        state.switches[i] = wanted;
        break;
    }
    if (on) glEnable(capability);
    else glDisable(capability);
}

void SetViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    const Box wanted{x, y, width, height};
    if (state.viewport == wanted) return;
    state.viewport = wanted;
    glViewport(x, y, width, height);
}

void SetScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    const Box wanted{x, y, width, height};
    if (state.scissor == wanted) return;
    state.scissor = wanted;
    glScissor(x, y, width, height);
}

void BindVertexArray(GLuint vertexArray) {
    if (state.vertexArray == vertexArray) return;
    state.vertexArray = vertexArray;
    glBindVertexArray(vertexArray);
}

void BindTexture(GLuint texture) {
    if (state.texture == texture) return;
    // Unit 0 is selected only while the texture is unknown; later binds rely on it staying active.
    if (!state.texture) glActiveTexture(GL_TEXTURE0);
    state.texture = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
}

void ForgetState() { state = State{}; }

}  // namespace engine::gl
