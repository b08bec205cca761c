#pragma once
// Draws a SkyMaterial's gradient at the far plane of the view (where the opaque world left the
// depth buffer clear), as one triangle whose pixels each take the colour of the direction they
// look along. The program is built on first
// use; a GL that cannot build it leaves the cleared colour (logged once).
#include <memory>

#include "engine/render/gl/ShaderSource.h"

namespace engine {
class SkyMaterial;
struct ViewCamera;
}  // namespace engine

namespace engine::gl {

class Program;

class SkyPass {
public:
    explicit SkyPass(Dialect dialect) : dialect_(dialect) {}
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // Draws into the bound target's current viewport, testing depth; false when nothing was
    // drawn. Leaves the depth buffer untouched and another program current.
    bool Draw(const SkyMaterial& sky, const ViewCamera& view, float aspect);

private:
    bool Ready();

    Dialect dialect_;
    std::unique_ptr<Program> program_;
    bool failed_ = false;
    unsigned vertexArray_ = 0;  // empty: the triangle's corners come from the vertex index
};

}  // namespace engine::gl
