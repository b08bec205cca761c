#include "engine/render/gl/ShaderSource.h"

namespace engine::gl {
namespace {

std::string Prelude(Dialect dialect, unsigned features) {
    // The #version line has to come before any other code in the source, so it opens the text. ES
    // fragment shaders have no default float precision, hence the precision lines.
    std::string text = dialect == Dialect::Desktop330 ? "#version 330 core\n"
                                                      : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    if (features & kTextured) text += "#define TEXTURED\n";
    if (features & kLit) text += "#define LIT\n";
    if (features & kFog) text += "#define FOG\n";
    if (features & kAlphaCutoff) text += "#define ALPHA_CUTOFF\n";
    return text;
}

// Per vertex: position, normal, uv. Per instance: the model matrix in four columns, a tint and
// the part of the texture the uvs span (a glyph's place in the font atlas).
// Normals go through the model's cofactor matrix: the inverse transpose up to a positive
// factor (the fragment shader normalises) once the sign of the determinant is kept.
const char* const kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_tint;
layout(location = 8) in vec4 a_uvRect;

uniform mat4 u_viewProjection;

#ifdef FOG
out vec3 v_world;
#endif
#ifdef LIT
out vec3 v_normal;
#endif
#ifdef TEXTURED
out vec2 v_uv;
#endif
flat out vec4 v_tint;  // one per instance: nothing to interpolate

void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 world = model * vec4(a_position, 1.0);
#ifdef FOG
    v_world = world.xyz;
#endif
#ifdef LIT
    vec3 x = a_model0.xyz, y = a_model1.xyz, z = a_model2.xyz;
    mat3 cofactor = mat3(cross(y, z), cross(z, x), cross(x, y));
    v_normal = cofactor * a_normal * sign(dot(x, cross(y, z)));
#endif
#ifdef TEXTURED
    v_uv = a_uvRect.xy + a_uv * a_uvRect.zw;
#endif
    v_tint = a_tint;
    gl_Position = u_viewProjection * world;
}
)";

// Light and fog change only rgb, so the cutoff can discard before them. u_lightDirection is the
// way the light travels and needs unit length, as only the normal is normalised here. With a fog
// range of 10 to 50, a pixel at distance 30 has visible = 20 / 40 = 0.5; the 0.0001 floor avoids a
// division by zero when both ends are equal. The flip turns v = 0.25 into 0.75, after the texture
// rect was applied.
const char* const kFragment = R"(
#ifdef FOG
in vec3 v_world;
#endif
#ifdef LIT
in vec3 v_normal;
#endif
#ifdef TEXTURED
in vec2 v_uv;
#endif
flat in vec4 v_tint;

uniform vec4 u_color;
uniform sampler2D u_texture;
uniform int u_flipV;
uniform float u_alphaCutoff;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec2 u_fogRange;
uniform vec3 u_fogColor;
uniform vec3 u_cameraPosition;

out vec4 o_color;

void main() {
    vec4 color = u_color * v_tint;
#ifdef TEXTURED
    vec2 uv = u_flipV == 1 ? vec2(v_uv.x, 1.0 - v_uv.y) : v_uv;
    color *= texture(u_texture, uv);
#endif
#ifdef ALPHA_CUTOFF
    if (color.a < u_alphaCutoff) discard;
#endif
#ifdef LIT
    float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
    color.rgb *= u_ambient + u_lightColor * diffuse;
#endif
#ifdef FOG
    float distance = length(v_world - u_cameraPosition);
    float visible = clamp((u_fogRange.y - distance) / max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0);
    color.rgb = mix(u_fogColor, color.rgb, visible);
#endif
    o_color = color;
}
)";

// The view's direction at a point of the screen is affine in its normalised coordinates: the
// direction at the centre plus x times the one to the right edge plus y times the one to the top.
const char* const kSkyVertex = R"(
uniform vec3 u_skyCentre;
uniform vec3 u_skyRight;
uniform vec3 u_skyUp;

out vec3 v_direction;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_direction = u_skyCentre + corner.x * u_skyRight + corner.y * u_skyUp;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 v_direction;

uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform float u_skyExponent;

out vec4 o_color;

void main() {
    float up = clamp(normalize(v_direction).y, 1e-6, 1.0);  // pow(0, y) is undefined in GLSL
    o_color = vec4(mix(u_skyHorizon, u_skyTop, pow(up, u_skyExponent)), 1.0);
}
)";

}  // namespace

Dialect NativeDialect() {
#if defined(__EMSCRIPTEN__) || defined(DUVEVIDI_GLES)
    return Dialect::Es300;
#else
    return Dialect::Desktop330;
#endif
}

std::string VertexShaderSource(Dialect dialect, unsigned features) { return Prelude(dialect, features) + kVertex; }
std::string FragmentShaderSource(Dialect dialect, unsigned features) { return Prelude(dialect, features) + kFragment; }
std::string SkyVertexShaderSource(Dialect dialect) { return Prelude(dialect, 0) + kSkyVertex; }
std::string SkyFragmentShaderSource(Dialect dialect) { return Prelude(dialect, 0) + kSkyFragment; }

}  // namespace engine::gl
