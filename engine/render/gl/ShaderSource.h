#pragma once
// The renderer's shader, written once for every GL dialect: only a short prelude (the #version
// line and precision) differs between desktop GL 3.3 core and GLES 3.0 / WebGL2. Each set of
// features gets a program of its own, so a draw runs only the steps its look needs: a software
// rasteriser pays for every step of a shader on every pixel, even ones a uniform turns off.
#include <string>

namespace engine::gl {

enum class Dialect { Desktop330, Es300 };

// What a draw's pixels need, as bits of one number.
enum ShaderFeature : unsigned {
    kTextured = 1u << 0,     // multiplied by a texture
    kLit = 1u << 1,          // Lambert light plus ambient
    kFog = 1u << 2,          // linear fog by distance to the camera
    kAlphaCutoff = 1u << 3,  // pixels under an alpha are dropped; without it, the depth test can come first
};
constexpr unsigned kAllShaderFeatures = kTextured | kLit | kFog | kAlphaCutoff;

// The dialect this build's GL headers speak.
Dialect NativeDialect();
std::string VertexShaderSource(Dialect dialect, unsigned features);
std::string FragmentShaderSource(Dialect dialect, unsigned features);

// The sky: one triangle over the whole view, without vertex data, coloured by the direction
// each pixel looks along (see SkyMaterial).
std::string SkyVertexShaderSource(Dialect dialect);
std::string SkyFragmentShaderSource(Dialect dialect);

}  // namespace engine::gl
