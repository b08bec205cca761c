#include "engine/render/gl/ShaderSource.h"

namespace engine::gl {
namespace {

const char* Prelude(Dialect dialect) {
    return dialect == Dialect::Desktop330 ? "#version 330 core\n"
                                          : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

// Per vertex: position, normal, uv. Per instance: the model matrix in four columns, a tint and
// the part of the texture the uvs span (a glyph's place in the font atlas).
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

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_tint;

void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 world = model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = transpose(inverse(mat3(model))) * a_normal;
    v_uv = a_uvRect.xy + a_uv * a_uvRect.zw;
    v_tint = a_tint;
    gl_Position = u_viewProjection * world;
}
)";

// Lambert from one directional light plus ambient, then linear fog by distance to the camera.
const char* const kFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_tint;

uniform vec4 u_color;
uniform sampler2D u_texture;
uniform int u_textured;
uniform int u_flipV;
uniform float u_alphaCutoff;
uniform int u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform int u_fog;
uniform vec2 u_fogRange;
uniform vec3 u_fogColor;
uniform vec3 u_cameraPosition;

out vec4 o_color;

void main() {
    vec4 color = u_color * v_tint;
    if (u_textured == 1) {
        vec2 uv = u_flipV == 1 ? vec2(v_uv.x, 1.0 - v_uv.y) : v_uv;
        color *= texture(u_texture, uv);
    }
    if (color.a < u_alphaCutoff) discard;
    if (u_lit == 1) {
        float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
        color.rgb *= u_ambient + u_lightColor * diffuse;
    }
    if (u_fog == 1) {
        float distance = length(v_world - u_cameraPosition);
        float visible = clamp((u_fogRange.y - distance) / max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0);
        color.rgb = mix(u_fogColor, color.rgb, visible);
    }
    o_color = color;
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

std::string VertexShaderSource(Dialect dialect) { return std::string(Prelude(dialect)) + kVertex; }
std::string FragmentShaderSource(Dialect dialect) { return std::string(Prelude(dialect)) + kFragment; }

}  // namespace engine::gl
