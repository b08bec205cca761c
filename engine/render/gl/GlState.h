#pragma once
// The GL state the renderer sets most often (capabilities switched with glEnable / glDisable,
// the viewport and scissor box, the bound vertex array and texture) as it last set it, so a
// draw that asks for the state in place makes no call: each GL call is dear in a browser, where
// it crosses from WebAssembly into the page's script and on to the GPU process.
#include "engine/render/gl/Gl.h"

namespace engine::gl {

void SetEnabled(GLenum capability, bool on);
void SetViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void SetScissor(GLint x, GLint y, GLsizei width, GLsizei height);
void BindVertexArray(GLuint vertexArray);
// The 2D texture of texture unit 0, the only unit the renderer's shaders sample.
void BindTexture(GLuint texture);
// Anything outside the renderer may have changed it since, or a bound object was deleted: the
// next request of each calls the GL. Called at the start of every frame drawn.
void ForgetState();

}  // namespace engine::gl
