#pragma once
// Draws the UI's draw list over the frame: its quads in screen pixels, each command clipped to
// its rect, in the list's order; model views are drawn by the caller at their place.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {
struct UIDrawList;
struct UIDrawCommand;
}  // namespace engine

namespace engine::gl {

class ProgramSet;
class BatchDrawer;

class UiPass {
public:
    UiPass(ProgramSet& programs, BatchDrawer& drawer, unsigned instanceBuffer)
        : programs_(programs), drawer_(drawer), instanceBuffer_(instanceBuffer) {}

    void Draw(const UIDrawList& ui, int width, int height, const std::function<void(const UIDrawCommand&)>& drawModel);

private:
    void BuildGeometry(const UIDrawList& ui);
    bool SameGeometry(const std::vector<Vec3>& positions, const std::vector<Vec2>& uv,
                      const std::vector<std::vector<std::uint32_t>>& subMeshes) const;
    void Prepare(int width, int height);

    ProgramSet& programs_;
    BatchDrawer& drawer_;
    unsigned instanceBuffer_;
    Mesh mesh_{"UI"};
    std::vector<DrawBatch> batches_;  // one per quads command, in order
};

}  // namespace engine::gl
