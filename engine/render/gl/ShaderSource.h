#pragma once
// The renderer's one shader, written once for every GL dialect: only a short prelude (the
// #version line and precision) differs between desktop GL 3.3 core and GLES 3.0 / WebGL2.
#include <string>

namespace engine::gl {

enum class Dialect { Desktop330, Es300 };

// The dialect this build's GL headers speak.
Dialect NativeDialect();
std::string VertexShaderSource(Dialect dialect);
std::string FragmentShaderSource(Dialect dialect);

}  // namespace engine::gl
