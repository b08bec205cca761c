#pragma once
// A linked shader program (the renderer's shader with some of its features) and the places of
// its uniforms.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/gl/ShaderSource.h"

namespace engine::gl {

class Program {
public:
    // Compiles and links; null with `error` set (the GL's own log) when that fails.
    static std::unique_ptr<Program> Create(Dialect dialect, unsigned features, std::string& error);
    static std::unique_ptr<Program> Link(const std::string& vertexSource, const std::string& fragmentSource,
                                         std::string& error);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    void Set(const char* name, const Mat4& m) const;
    void Set(const char* name, const Vec4& v) const;
    void Set(const char* name, const Vec3& v) const;
    void Set(const char* name, const Vec2& v) const;
    void Set(const char* name, float v) const;
    void Set(const char* name, int v) const;

private:
    // A uniform's place and the bits it was last given: a value it holds already is not sent
    // again (the program keeps its uniforms while others are in use).
    struct Uniform {
        int location = -1;
        bool known = false;
        std::array<std::uint32_t, 16> bits{};
    };
    explicit Program(unsigned id) : id_(id) {}
    // The uniform's location when `bytes` differ from what it holds, else -1 (nothing to send).
    int Changed(const char* name, const void* bytes, std::size_t size) const;
    unsigned id_;
    mutable std::unordered_map<const char*, Uniform> uniforms_;  // names are literals: keyed by address
};

}  // namespace engine::gl
