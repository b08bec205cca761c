/*
 * Builds shader programs from source text and sends them uniform values, skipping those they
 * already hold. Link compiles both stages, links them and hands back an owner of the GL program,
 * or null with the log in error and the GL objects released. Each Set asks Changed for a location
 * and sends only when it gets one. A uniform call acts on the program in use, so Use must come
 * before Set.
 */
#include "engine/render/gl/Program.h"

#include <cstring>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/Gl.h"

namespace engine::gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator. With no log it is 0, and the single zeroed
    // character gives an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns 0 on failure, which is never a valid shader name, so callers can test the result
// directly.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<Program> Program::Create(Dialect dialect, unsigned features, std::string& error) {
    return Link(VertexShaderSource(dialect, features), FragmentShaderSource(dialect, features), error);
}

std::unique_ptr<Program> Program::Link(const std::string& vertexSource, const std::string& fragmentSource,
                                       std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return nullptr;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // An attached shader is only marked for deletion and goes with the program, so neither path
    // below has to free it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shader program: " + InfoLog(id, true);
        glDeleteProgram(id);
        return nullptr;
    }
    return std::unique_ptr<Program>(new Program(id));
}

Program::~Program() { glDeleteProgram(id_); }

void Program::Use() const { glUseProgram(id_); }

// The new bits are recorded before they are sent, so a caller given a location must send the
// value, or later equal ones would be skipped. The store holds 64 bytes, exactly a Mat4, the
// largest value set here.
int Program::Changed(const char* name, const void* bytes, std::size_t size) const {
    auto [it, added] = uniforms_.try_emplace(name);
    Uniform& u = it->second;
    // Asked once per name. A uniform the program lacks, such as one whose feature is compiled out,
    // stays at -1 and is skipped from then on.
    if (added) u.location = glGetUniformLocation(id_, name);
    if (u.location < 0 || (u.known && std::memcmp(u.bits.data(), bytes, size) == 0)) return -1;
    std::memcpy(u.bits.data(), bytes, size);
    u.known = true;
    return u.location;
}

void Program::Set(const char* name, const Mat4& m) const {
    // No transpose: glm stores matrices by column, as the GL expects.
    if (const int at = Changed(name, glm::value_ptr(m), sizeof m); at >= 0)
        glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m));
}
void Program::Set(const char* name, const Vec4& v) const {
    if (const int at = Changed(name, glm::value_ptr(v), sizeof v); at >= 0) glUniform4f(at, v.x, v.y, v.z, v.w);
}
void Program::Set(const char* name, const Vec3& v) const {
    if (const int at = Changed(name, glm::value_ptr(v), sizeof v); at >= 0) glUniform3f(at, v.x, v.y, v.z);
}
void Program::Set(const char* name, const Vec2& v) const {
    if (const int at = Changed(name, glm::value_ptr(v), sizeof v); at >= 0) glUniform2f(at, v.x, v.y);
}
void Program::Set(const char* name, float v) const {
    if (const int at = Changed(name, &v, sizeof v); at >= 0) glUniform1f(at, v);
}
void Program::Set(const char* name, int v) const {
    if (const int at = Changed(name, &v, sizeof v); at >= 0) glUniform1i(at, v);
}

}  // namespace engine::gl
