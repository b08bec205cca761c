#pragma once
// The GL entry points the renderer uses: desktop OpenGL 3.3 core now; the GLES 3.0 / WebGL2
// builds include their own header here and use the same calls.
#if defined(__EMSCRIPTEN__) || defined(DUVEVIDI_GLES)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
