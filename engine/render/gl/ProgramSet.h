#pragma once
// The shader programs of the renderer, one per set of features, each built the first time a
// draw needs it, and the uniforms every draw of a view shares: they are handed to a program
// when it is first used after they changed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ShaderSource.h"

namespace engine::gl {


// What every draw of one view (the main camera's, a model view's or the UI's) shares.
struct ViewUniforms {
    Mat4 viewProjection{1.0f};
    bool flipV = true;  // mesh uvs have v = 0 at the bottom of a picture; the UI's do not
    bool fog = false;
    Vec3 cameraPosition{0, 0, 0};
    Vec3 lightDirection{0, -1, 0};
    Vec3 lightColor{0, 0, 0};
    Vec3 ambient{0, 0, 0};
    Vec2 fogRange{0, 0};
    Vec3 fogColor{0, 0, 0};
};

class ProgramSet {
public:
    // Builds the program with every feature, so a GL that cannot build the shader is found at
    // once; null with `error` set when that fails.
    static std::unique_ptr<ProgramSet> Create(Dialect dialect, std::string& error);
    ~ProgramSet();

    void SetView(const ViewUniforms& view);
    const ViewUniforms& view() const { return view_; }
    // Makes the program with `features` current, with the view's uniforms; null when it cannot
    // be built (logged once).
    const Program* Use(unsigned features);

private:
    explicit ProgramSet(Dialect dialect) : dialect_(dialect) {}
    struct Slot {
        std::unique_ptr<Program> program;
        bool failed = false;
        std::uint64_t viewStamp = 0;  // the view it last got
    };
    void Upload(const Program& program) const;

    Dialect dialect_;
    ViewUniforms view_;
    std::uint64_t viewStamp_ = 1;
    std::array<Slot, kAllShaderFeatures + 1> slots_;
    const Program* current_ = nullptr;
};

}  // namespace engine::gl
